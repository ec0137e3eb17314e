// A creep's life apart from the hero's feet: hero bullets, boxes and traps, the room's kill bounds,
// waking when the camera comes near, and the patrol with its turns.

#include <algorithm>

#include "creep_hits.h"
#include "gameplay/hero/gun/nubo_gun.h"

namespace enemy_testing {
namespace {

// Row 7 is the lowest open row of `Floor`, so a mark there stands right on the ground. The hero's
// mark is written last, so `column` must not be 1, where it would overwrite the ladybug, and must
// be below `width`.
std::vector<std::string> OneLadybug(int column = 12, int width = 24) {
  std::vector<std::string> rows = Floor(width);
  rows[7][static_cast<std::size_t>(column)] = 'l';
  rows[7][1] = 'S';
  return rows;
}

struct Shot {
  const char* name;
  bool enable;
  bool ownerPlays;
  bool kills;
};

class LadybugShot : public ::testing::TestWithParam<Shot> {};

// The bullet starts 1.5 units away at 8 units a second, so it needs at most about 0.19 s, or 12
// frames at sixty a second; 20 frames cover the flight.
TEST_P(LadybugShot, DiesOnlyToALiveBulletOfAPlayingHero) {
  const Shot& s = GetParam();
  CreepRoom room(OneLadybug(), false, AddTestClasses);
  nubo::LadybugControl* bug = room.ladybugs[0];
  TestBullet& bullet = FireAt(room, *bug);
  // Both conditions are set before the first frame runs, so the bullet never flies in another
  // state.
  bullet.enable = s.enable;
  if (!s.ownerPlays) room.nubo->OnEnemy_Attack(nullptr);  // a small hero dies of it
  room.Frames(20);
  EXPECT_EQ(bug->IsDie(), s.kills);
  EXPECT_EQ(room.Score(), s.kills ? 200 : 0);
  // An assert, not an expect, because `hits[0]` is read below and must exist.
  ASSERT_EQ(bullet.hits.size(), s.kills ? 1u : 0u);
  if (s.kills) {
    EXPECT_EQ(bullet.hits[0].Get(), bug);
  }
}

// The third argument turns each row's name into the test's suffix, so names must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Bullets, LadybugShot,
                         ::testing::Values(Shot{"Live", true, true, true}, Shot{"Spent", false, true, false},
                                           Shot{"FromADeadHero", true, false, false}),
                         [](const ::testing::TestParamInfo<Shot>& p) { return std::string(p.param.name); });

TEST(LadybugShot, TheHerosKunaiKillsItAndScores) {
  // The hero's own gun fires here, so no test classes are registered. He stands in column 1 and
  // the ladybug in column 8, 7 * 0.68 = 4.76 units apart.
  CreepRoom room(OneLadybug(8), false, {}, "kunai");
  nubo::LadybugControl* bug = room.ladybugs[0];
  room.properties->SetData_GunFreeFire(true);
  room.Frames(10);
  room.nubo->GetNuboGun()->OnInput_Fire();
  // Stops on the frame of the kill, or after 90 frames if the shot misses.
  for (int i = 0; i < 90 && !bug->IsDie(); ++i) room.Frame();
  EXPECT_TRUE(bug->IsDie());
  EXPECT_EQ(room.Score(), 200);
  EXPECT_TRUE(room.nubo->IsPlaying());
}

TEST(LadybugDeath, ABoxOrATrapKillsItOnceAndEveryLaterHitIsNothing) {
  std::vector<std::string> rows = OneLadybug(12);
  // Creeps are collected left to right within a row, so this one in column 8 becomes `ladybugs[0]`
  // and the one in column 12 `ladybugs[1]`.
  rows[7][8] = 'l';
  CreepRoom room(rows, false, AddTestClasses);
  nubo::LadybugControl* boxed = room.ladybugs[0];
  nubo::LadybugControl* trapped = room.ladybugs[1];

  boxed->OnBox_Attack();
  EXPECT_TRUE(boxed->IsDie());
  EXPECT_EQ(room.Score(), 200);
  boxed->OnBox_Attack();
  boxed->OnEnemy_Attack(*trapped, 1);
  boxed->SetDie();
  // The pose of a stomp: feet 0.05 above the trigger and falling at 6, which covers 0.1 in one
  // frame. A bounce would turn the velocity upward, so a negative one below shows that the contact
  // did nothing.
  room.PlaceHero({boxed->Position().x, room.TriggerTop(*boxed) + 0.05f}, {0, -6});
  room.Frame();
  EXPECT_EQ(room.Score(), 200) << "a dead creep scores nothing more";
  EXPECT_TRUE(room.nubo->IsPlaying()) << "nor hurts, nor bounces the hero";
  EXPECT_LT(room.HeroBody().Velocity().y, 0);

  // Spikes in the way of the second one: it walks in, dies, and falls away like any other death.
  PlaceSpikes(room, {trapped->Position().x - 1, trapped->Position().y});
  // A `Ref` can be tested after its object is gone, which the raw pointer cannot. `trapped` is
  // therefore read only after the first 90 frames, and the last check uses `alive`.
  const engine::Ref<nubo::LadybugControl> alive(trapped);
  room.Frames(90);
  EXPECT_TRUE(trapped->IsDie());
  EXPECT_EQ(room.Score(), 400);
  room.Frames(60);
  EXPECT_FALSE(alive);
}

TEST(LadybugBounds, DiesPastTheRoomsEdgesAndFloorAndScoresForIt) {
  // The room is 24 tiles wide: its kill bounds are x from -1 to 16.32 and y down to -0.5.
  struct Place {
    engine::Vec2 at;
    bool dies;
  };
  const float right = 24 * kTile;
  // Pairs on either side of each limit. A ladybug exactly on the right edge, at 24 * 0.68 = 16.32,
  // still lives.
  const Place places[] = {{{right, 3}, false}, {{right + 0.01f, 3}, true}, {{-0.99f, 3}, false},
                          {{-1.01f, 3}, true}, {{5, -0.49f}, false},       {{5, -0.51f}, true}};
  std::vector<std::string> rows = Floor();
  // Six ladybugs, one for each place, since a dead one could not be tried again.
  for (int c = 3; c < 9; ++c) rows[7][static_cast<std::size_t>(c)] = 'l';
  CreepRoom room(rows);
  int score = 0;
  for (std::size_t i = 0; i < std::size(places); ++i) {
    nubo::LadybugControl* bug = room.ladybugs[i];
    bug->GetObject().SetPosition(places[i].at);
    // Called directly with no frame in between, so neither gravity nor walking shifts the ladybug
    // off a position that is only 0.01 from the limit.
    bug->Update_OutOfMapRange();
    EXPECT_EQ(bug->IsDie(), places[i].dies) << "at " << places[i].at.x << ", " << places[i].at.y;
    score += places[i].dies ? 200 : 0;
  }
  EXPECT_EQ(room.Score(), score);
}

TEST(LadybugWakeUp, SleepsUntilTheCameraComesWithinHalfAViewThenKeepsWalking) {
  CreepRoom room(OneLadybug(40, 48));
  nubo::LadybugControl* bug = room.ladybugs[0];
  const float home = bug->GetObject().Position().x;
  const float halfView = room.Camera().Find<nubo::CameraRect>()->Width() / 2;
  ASSERT_GT(halfView, 5);
  room.Camera().Find<nubo::CameraFollow>()->Set_UnFollow();  // the test moves the camera itself
  // The view's right edge ends 0.1 short of the ladybug; the second position below puts it 0.1
  // past.
  room.Camera().SetPosition({home - halfView - 0.1f, 5});
  room.Frames(60);
  EXPECT_FALSE(bug->IsActive());
  EXPECT_FLOAT_EQ(bug->GetObject().Position().x, home);

  room.Camera().SetPosition({home - halfView + 0.1f, 5});
  room.Frame();
  EXPECT_TRUE(bug->IsActive());
  // Far out of view again: waking is not undone when the camera leaves.
  room.Camera().SetPosition({0, 5});
  room.Frames(60);
  EXPECT_TRUE(bug->IsActive());
  EXPECT_LT(bug->GetObject().Position().x, home - 0.8f) << "a unit a second, to the left";
}

TEST(LadybugWakeUp, OneAwakeFromTheStartWalksWhereverTheCameraIs) {
  CreepRoom room(Floor(48));
  std::string error;
  auto prefab = room.engine->Assets().Prefabs().Parse(
      "extends: prefabs/creep/ladybug\ncomponents:\n  LadybugControl: {becameVisibleActive: false}\n",
      "awake.yaml", error);
  ASSERT_TRUE(prefab) << error;
  engine::Object* placed = room.engine->Assets().Prefabs().Instantiate(*prefab, room.room, error);
  placed->SetPosition({40.5f * kTile, 4.5f * kTile});  // on the floor, far from the camera
  auto* bug = placed->Find<nubo::LadybugControl>();
  // The room's constructor has already initialised its level, so a creep placed afterwards must be
  // given its map by hand.
  bug->Init(*room.map);
  const float home = placed->Position().x;
  room.Frames(2);
  EXPECT_TRUE(bug->IsActive());
  EXPECT_LT(placed->Position().x, home);
}

TEST(LadybugPatrol, WalksToAWallPausesTurnsAndWalksBack) {
  std::vector<std::string> rows = OneLadybug(10, 20);
  rows[7][3] = '#';  // a wall block on the floor
  CreepRoom room(rows);
  nubo::LadybugControl* bug = room.ladybugs[0];
  ASSERT_EQ(bug->Direction(), nubo::DirectionState::Left) << "starts as its mover says";
  std::vector<std::string> anims;
  float leftmost = bug->Position().x;
  // Seven seconds: the ladybug starts at 10.5 * 0.68 = 7.14 and the wall's face is at 2.72, so at
  // a unit a second it arrives in under 4.5 s and has time to pause and walk back more than a
  // unit.
  for (int i = 0; i < 60 * 7; ++i) {
    room.Frame();
    leftmost = std::min(leftmost, bug->Position().x);
    const std::string now = bug->SkeAnim()->Current(0).Name();
    // Records changes only, so an animation held for many frames is one entry.
    if (anims.empty() || anims.back() != now) anims.push_back(now);
  }
  const float wallFace = 4 * kTile;
  // `leftmost` is the body's centre, so half its width is taken off to get the edge that meets the
  // wall.
  EXPECT_GE(leftmost - bug->Size().x / 2, wallFace - 0.02f) << "never walks into the wall";
  EXPECT_LT(leftmost - bug->Size().x / 2, wallFace + 0.1f) << "walks right up to it";
  EXPECT_EQ(bug->Direction(), nubo::DirectionState::Right);
  EXPECT_GT(bug->GetObject().LocalScale().x, 0) << "facing is the scale's sign";
  EXPECT_GT(bug->Position().x, leftmost + 1);
  const std::vector<std::string> expected{"move", "idle", "move"};
  // Only the first three entries are compared, and `min` keeps the range valid if fewer were
  // recorded.
  EXPECT_EQ(std::vector<std::string>(anims.begin(), anims.begin() + std::min<std::size_t>(3, anims.size())),
            expected);
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
