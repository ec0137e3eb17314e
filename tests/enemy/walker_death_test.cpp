// How each new patrolling creep dies and patrols: the speed of its die animation, the fall or the
// toss that follows, which fallers keep their line, flyers holding their height, and a death that a
// room left behind by pipe only pauses.

#include <algorithm>

#include "creep_room.h"
#include "enemy/bee/bee_control.h"
#include "enemy/crab/crab_control.h"
#include "enemy/fish/fish_control.h"
#include "enemy/gangster/gangter_control.h"
#include "enemy/hedgehog/hedgehog_control.h"
#include "enemy/snow_ice/snow_ice_control.h"
#include "gameplay/hero/nubo_move_swim.h"

namespace enemy_testing {
namespace {

/// One creep of `mark` in the middle of a floor, the hero far to the left.
CreepRoom OneCreep(char mark, bool water = false) {
  std::vector<std::string> rows = Floor();
  rows[7][12] = mark;
  rows[7][1] = 'S';
  return CreepRoom(rows, false, {}, "heart", water);
}

struct Death {
  const char* name;
  char mark;
  float speed;
  bool onTracks;   // the speed is the tracks', not the whole skeleton's
  bool tossed;     // thrown up before it falls
  bool keepsLine;  // falls straight down whatever pushes it
};

class WalkerDeath : public ::testing::TestWithParam<Death> {};

TEST_P(WalkerDeath, PlaysItsDieAnimationAtItsSpeedThenFallsThroughTheFloorAndGoes) {
  const Death& d = GetParam();
  CreepRoom room = OneCreep(d.mark);
  nubo::PatrolCreep& creep = *dynamic_cast<nubo::PatrolCreep*>(room.creeps[0]);
  const engine::Ref<nubo::PatrolCreep> alive(&creep);
  room.Frames(5);
  creep.OnBox_Attack();
  ASSERT_TRUE(creep.IsDie());
  EXPECT_EQ(room.Score(), 200);
  engine::Skeleton& skin = *creep.SkeAnim();
  EXPECT_EQ(skin.Current(0).Name(), "die");
  EXPECT_FLOAT_EQ(d.onTracks ? skin.TracksTimeScale() : skin.TimeScale(), d.speed);
  EXPECT_FLOAT_EQ(d.onTracks ? skin.TimeScale() : skin.TracksTimeScale(), 1);

  // Still where it was struck until the sped-up (or slowed) animation has run.
  const engine::Vec2 struck = creep.GetObject().Position();
  const float dieTime = skin.AnimationLength("die") / d.speed;
  const int lying = static_cast<int>(dieTime * 60) - 2;
  room.Frames(lying);
  EXPECT_NEAR(creep.GetObject().Position().y, struck.y, 1e-3f);

  // Then the fall; a sideways shove shows who keeps his line.
  room.Frames(4);
  engine::Rigidbody& body = *creep.Rigi2D();
  body.SetVelocity({3, body.Velocity().y});
  float highest = struck.y;
  for (int i = 0; i < 40; ++i) {
    room.Frame();
    highest = std::max(highest, creep.GetObject().Position().y);
  }
  ASSERT_TRUE(alive);
  EXPECT_EQ(highest > struck.y + kTile / 2, d.tossed);
  EXPECT_LT(creep.GetObject().Position().y, struck.y - kTile) << "through the floor";
  EXPECT_EQ(std::abs(creep.GetObject().Position().x - struck.x) < 0.01f, d.keepsLine);
  room.Frames(25);
  EXPECT_FALSE(alive) << "gone a second after the fall began";
  EXPECT_EQ(room.Score(), 200);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, WalkerDeath,
    ::testing::Values(Death{"Bee", 'b', nubo::BeeControl::kDieSpeed, true, false, true},
                      Death{"Gangster", 'g', nubo::GangterControl::kDieSpeed, false, false, false},
                      Death{"Hedgehog", 'h', nubo::HedgehogControl::kDieSpeed, false, false, false},
                      Death{"SnowIce", 'i', nubo::SnowIceControl::kDieSpeed, false, false, false},
                      Death{"Crab", 'k', nubo::CrabControl::kDieSpeed, false, true, false},
                      Death{"Fish", 'f', nubo::FishControl::kDieSpeed, false, true, true}),
    [](const ::testing::TestParamInfo<Death>& p) { return std::string(p.param.name); });

TEST(SnowIceDeath, OutlastsItsDieAnimationBecauseItPlaysSlowly) {
  CreepRoom room = OneCreep('i');
  nubo::PatrolCreep& lump = *dynamic_cast<nubo::PatrolCreep*>(room.creeps[0]);
  room.Frames(5);
  lump.OnBox_Attack();
  const float length = lump.SkeAnim()->AnimationLength("die");
  const float struck = lump.GetObject().Position().y;
  room.Frames(static_cast<int>(length * 60) + 10);
  EXPECT_NEAR(lump.GetObject().Position().y, struck, 1e-3f)
      << "still cracking after the animation's own length";
  EXPECT_EQ(lump.SkeAnim()->Current(0).Name(), "die");
}

/// A flyer in a room walled on both sides, `gap` tiles apart, at the height of its mark.
TEST(FlyingAndSwimmingCreeps, HoldTheirHeightAndTurnAtWalls) {
  for (const auto& [mark, water] : {std::pair{'b', false}, std::pair{'f', true}}) {
    std::vector<std::string> rows = Floor(14);
    for (int r = 4; r < 8; ++r) rows[r][2] = rows[r][11] = '#';
    rows[6][7] = mark;
    rows[7][0] = 'S';  // outside the walls
    CreepRoom room(rows, false, {}, "heart", water);
    nubo::CreepControl& creep = *room.creeps[0];
    const float height = creep.GetObject().Position().y;
    const float leftWall = 3 * kTile, rightWall = 11 * kTile;
    bool turned = false;
    for (int i = 0; i < 600; ++i) {
      room.Frame();
      if (creep.Direction() == nubo::DirectionState::Right) turned = true;
      const engine::Vec2 at = creep.Position();
      ASSERT_NEAR(creep.GetObject().Position().y, height, 1e-3f) << mark << " frame " << i;
      ASSERT_GT(at.x, leftWall) << mark;
      ASSERT_LT(at.x, rightWall) << mark;
    }
    EXPECT_TRUE(turned) << mark << " starts left and turns at the wall";
    EXPECT_TRUE(room.nubo->IsPlaying());
  }
}

TEST(FishInTheWater, HurtsASwimmerWhoLandsOnItAndDiesOnlyOfAMegaOne) {
  for (const bool mega : {false, true}) {
    CreepRoom room = OneCreep('f', true);
    nubo::CreepControl& fish = *room.creeps[0];
    room.Frames(5);
    ASSERT_EQ(room.nubo->NuboMove(), static_cast<nubo::INuboMove*>(room.nubo->MoveSwim())) << "he swims here";
    if (mega) room.Props().SetTime_Mega(5);
    room.Arrive({fish.Position().x, room.TriggerTop(fish) + 0.05f}, {0, -3});
    EXPECT_EQ(fish.IsDie(), mega);
    EXPECT_EQ(room.nubo->IsPlaying(), mega);
    EXPECT_EQ(room.Score(), mega ? 200 : 0);
  }
}

TEST(WalkerDeathInARoomLeftBehind, PausesWhileTheRoomIsAwayAndEndsWhenItIsBack) {
  for (const char mark : {'b', 'k', 'i'}) {
    CreepRoom room = OneCreep(mark);
    nubo::CreepControl& creep = *room.creeps[0];
    const engine::Ref<nubo::CreepControl> alive(&creep);
    room.Frames(5);
    creep.OnBox_Attack();
    room.Frames(10);
    room.room->SetActive(false);  // the hero went down a pipe
    room.Frames(300);
    room.room->SetActive(true);  // and came back
    ASSERT_TRUE(alive) << mark << " waits with its room";
    room.Frames(200);
    EXPECT_FALSE(alive) << mark << " finishes dying once its room is back";
    EXPECT_EQ(room.Score(), 200) << mark;
  }
}

}  // namespace
}  // namespace enemy_testing
