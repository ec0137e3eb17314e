// The cat's lunge under real physics and its real lunge animation: whom it springs at, how far it
// goes, its rest afterwards, and a death in mid-air.

#include "creep_room.h"
#include "enemy/cat/cat_control.h"

namespace enemy_testing {
namespace {

/// A cat facing left in the middle of the floor, and a ledge two tiles up where the hero can stand
/// out of the lunge's way.
CreepRoom CatRoom() {
  std::vector<std::string> rows = Floor(30);
  rows[7][18] = 't';
  rows[7][1] = 'S';
  rows[5].replace(8, 14, std::string(14, '#'));
  return CreepRoom(rows);
}

constexpr float kLedgeFeet = 7 * kTile;  // the ledge's top, two tiles over the floor
constexpr float kStill = 0.002f;         // units in a frame: far less than a walking step

struct Sight {
  const char* name;
  float heroDx;  // the hero's x less the cat's, on the ledge
  bool lunges;
};

class CatSight : public ::testing::TestWithParam<Sight> {};

TEST_P(CatSight, LungesOnlyAtAHeroAheadWithinReach) {
  const Sight& s = GetParam();
  CreepRoom room = CatRoom();
  nubo::CatControl* cat = room.First<nubo::CatControl>();
  ASSERT_EQ(cat->Direction(), nubo::DirectionState::Left);
  room.PlaceHero({cat->GetObject().Position().x + s.heroDx, kLedgeFeet});
  bool lunged = false;
  for (int i = 0; i < 20; ++i) {
    room.Frame();
    lunged = lunged || cat->IsAttack();
  }
  EXPECT_EQ(lunged, s.lunges);
  EXPECT_EQ(cat->SkeAnim()->Current(0).Name(), s.lunges ? "attack" : "move");
}

INSTANTIATE_TEST_SUITE_P(Heroes, CatSight,
                         ::testing::Values(Sight{"AheadWithinReach", -2, true}, Sight{"Behind", 2, false},
                                           Sight{"AheadOutOfReach", -3.3f, false}),
                         [](const ::testing::TestParamInfo<Sight>& p) { return std::string(p.param.name); });

TEST(CatSight, NoLungeDuringItsTurnPause) {
  // The cat walks left into a wall two tiles high; the hero stands on the wall once it has stopped.
  std::vector<std::string> rows = Floor(30);
  rows[7][14] = 't';
  rows[7][1] = 'S';
  rows[6][8] = rows[7][8] = '#';
  CreepRoom room(rows);
  nubo::CatControl* cat = room.First<nubo::CatControl>();
  const float home = cat->GetObject().Position().x;
  float x = home;
  int frames = 0;
  for (; frames < 6 * 60; ++frames) {
    room.Frame();
    if (std::abs(cat->GetObject().Position().x - x) < kStill && x < home - 1) break;
    x = cat->GetObject().Position().x;
  }
  ASSERT_LT(frames, 6 * 60) << "it reached the wall";
  ASSERT_EQ(cat->Direction(), nubo::DirectionState::Left);
  room.PlaceHero({8.5f * kTile, kLedgeFeet});
  while (cat->Direction() == nubo::DirectionState::Left && frames++ < 6 * 60) {
    room.Frame();
    ASSERT_FALSE(cat->IsAttack()) << "the hero is ahead and near, but the cat is turning";
  }
  EXPECT_EQ(cat->Direction(), nubo::DirectionState::Right);
}

TEST(CatLunge, SpringsItsFullLengthThenRestsBeforeItWalksAndMaySpringAgain) {
  CreepRoom room = CatRoom();
  nubo::CatControl* cat = room.First<nubo::CatControl>();
  room.PlaceHero({cat->GetObject().Position().x - 2, kLedgeFeet});
  int frames = 0;
  while (!cat->IsAttack() && frames++ < 20) room.Frame();
  ASSERT_TRUE(cat->IsAttack());
  const float from = cat->GetObject().Position().x;
  const float animation = cat->SkeAnim()->AnimationLength("attack");

  // The crouch holds it still; then it covers the lunge's length in what is left of the animation.
  room.Frames(static_cast<int>(nubo::CatControl::kCrouchTime * 60) - 1);
  EXPECT_NEAR(cat->GetObject().Position().x, from, 1e-3f);
  room.Frames(static_cast<int>(animation * 60) + 2);
  const float length = cat->AttackSpace() + cat->AttackDelta();
  EXPECT_NEAR(from - cat->GetObject().Position().x, length, 0.1f);
  EXPECT_TRUE(cat->IsAttack()) << "it lands and stands a moment";
  EXPECT_EQ(cat->SkeAnim()->Current(0).Name(), "idle");
  const float landed = cat->GetObject().Position().x;

  int standing = 0;
  while (cat->IsAttack() && standing++ < 60) room.Frame();
  EXPECT_FALSE(cat->IsAttack());
  EXPECT_LE(standing, static_cast<int>(nubo::CatControl::kLandTime * 60));
  EXPECT_NEAR(cat->TimeDelayAttack(), 2, 0.02f);
  EXPECT_EQ(cat->SkeAnim()->Current(0).Name(), "move");
  EXPECT_NEAR(cat->GetObject().Position().x, landed, 0.05f);

  // The hero stays in front of it: it walks on until its rest is over, then springs again.
  for (int i = 0; i < 100; ++i) {
    room.PlaceHero({cat->GetObject().Position().x - 2, kLedgeFeet});
    room.Frame();
    ASSERT_FALSE(cat->IsAttack()) << "frame " << i << " of its two seconds' rest";
  }
  EXPECT_LT(cat->GetObject().Position().x, landed - 1.5f) << "walking";
  frames = 0;
  while (!cat->IsAttack() && frames++ < 30) room.Frame();
  EXPECT_TRUE(cat->IsAttack());
  EXPECT_TRUE(room.nubo->IsPlaying());
}

TEST(CatLunge, ACatKilledInMidLungeStopsWhereItIsAndFallsAway) {
  CreepRoom room = CatRoom();
  nubo::CatControl* cat = room.First<nubo::CatControl>();
  const engine::Ref<nubo::CatControl> alive(cat);
  room.PlaceHero({cat->GetObject().Position().x - 2, kLedgeFeet});
  room.Frames(20);
  ASSERT_TRUE(cat->IsAttack());
  cat->OnBox_Attack();
  EXPECT_EQ(room.Score(), 300);
  room.Frame();
  const engine::Vec2 stopped = cat->GetObject().Position();
  room.Frames(10);
  EXPECT_NEAR(cat->GetObject().Position().x, stopped.x, 1e-3f);
  EXPECT_TRUE(cat->IsAttack()) << "a dead cat never finishes its lunge";
  EXPECT_EQ(cat->SkeAnim()->Current(0).Name(), "die");

  // Its die animation at one and a half times the speed, half a second lying still, then the fall.
  const float lying =
      cat->SkeAnim()->AnimationLength("die") / nubo::CatControl::kDieSpeed + nubo::CatControl::kDieRest;
  room.Frames(static_cast<int>(lying * 60) - 14);
  EXPECT_NEAR(cat->GetObject().Position().y, stopped.y, 1e-3f);
  room.Frames(40);
  ASSERT_TRUE(alive);
  EXPECT_LT(cat->GetObject().Position().y, stopped.y - kTile);
  room.Frames(30);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace enemy_testing
