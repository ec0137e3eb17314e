// The baby snowman as the winter boss summons it: made at run time, bound to the room, given its
// facing, its patrol bounds and a callback, waking like any creep and reporting its end.

#include "creep_room.h"
#include "enemy/baby_slow_man/baby_slow_man_control.h"
#include "gameplay/move_sentinel.h"

namespace enemy_testing {
namespace {

/// Stands in for the summoner: it keeps the callback's owner alive and counts who reported.
class Summoner final : public engine::Component {
 public:
  // These pointers only serve to count and compare; a snowman may already be destroyed when they
  // are read, so do not dereference them.
  std::vector<nubo::BabySlowManControl*> gone;
};

void AddSummoner(engine::ComponentRegistry& registry) { registry.Add<Summoner>("Summoner"); }

/// A summoned snowman and its summoner.
struct Summoned {
  // Neither pointer owns its object. Tests that watch the snowman die hold an engine::Ref beside
  // it, which turns false when it is gone.
  nubo::BabySlowManControl* snowman = nullptr;
  Summoner* summoner = nullptr;
};

/// A snowman made where `at` is in the room, as the boss makes one.
Summoned Summon(CreepRoom& room, Vec2 at, nubo::DirectionState facing, float left, float right) {
  // The order matters: the snowman is made as a child of the room, placed, bound to the room's map
  // and then given its orders, all before a frame runs, so its first update already sees the right
  // place, facing and bounds.
  Summoned s;
  s.summoner = &room.engine->CreateObject("Boss").Add<Summoner>();
  engine::Object* made =
      room.engine->Assets().Prefabs().Instantiate("prefabs/creep/baby_slow_man", room.room);
  made->SetPosition(at);
  s.snowman = made->Find<nubo::BabySlowManControl>();
  s.snowman->Init(*room.map);
  // A local copy, so that the callback captures the pointer by value and not `s`, which ends with
  // this function.
  Summoner* summoner = s.summoner;
  s.snowman->Init_SnowMan(
      nubo::BabySlowManControl::DestroyCall(
          *summoner, [summoner](nubo::BabySlowManControl* who) { summoner->gone.push_back(who); }),
      facing, left, right);
  return s;
}

// AddSummoner is passed in so that the engine knows the Summoner type before Summon adds one.
CreepRoom EmptyRoom(int width = 24) {
  std::vector<std::string> rows = Floor(width);
  rows[7][1] = 'S';
  return CreepRoom(rows, false, AddSummoner);
}

// At sixty frames a second the half-second wait is 30 frames. The snowman has not moved after 1 +
// 28 = 29 and has moved after 33, which leaves a little room around the exact frame.
TEST(BabySlowManSummoned, FacesAsToldWaitsHalfASecondThenWalksBetweenItsBounds) {
  CreepRoom room = EmptyRoom();
  const float floorY = 4 * kTile + kTile / 2;
  Summoned s = Summon(room, {8 * kTile, floorY}, nubo::DirectionState::Right, 5 * kTile, 11 * kTile);
  nubo::BabySlowManControl* snowman = s.snowman;
  auto* mover = snowman->GetObject().Find<nubo::MoveSentinel>();
  EXPECT_TRUE(mover->IsBound() && mover->BoundLeft() && mover->BoundRight());
  EXPECT_FLOAT_EQ(mover->PointLeft(), 5 * kTile);
  room.Frame();
  EXPECT_EQ(snowman->Direction(), nubo::DirectionState::Right) << "its summoner's facing, not the mover's";
  const float x0 = snowman->Position().x;
  room.Frames(28);
  EXPECT_FLOAT_EQ(snowman->Position().x, x0) << "its half-second wait";
  room.Frames(4);
  EXPECT_GT(snowman->Position().x, x0);
  float lowest = x0, highest = x0;
  // 900 frames are about fifteen seconds, long enough to reach both bounds; the extremes are only
  // meaningful if it does.
  for (int i = 0; i < 900; ++i) {
    room.Frame();
    lowest = std::min(lowest, snowman->Position().x);
    highest = std::max(highest, snowman->Position().x);
  }
  // The bounds stop the snowman's edges, not its centre: on the right its centre turns at 11 tiles
  // less half its width. Half the size is therefore added or taken off before comparing.
  const float half = snowman->Size().x / 2;
  EXPECT_NEAR(highest + half, 11 * kTile, 0.05f);
  EXPECT_NEAR(lowest - half, 5 * kTile, 0.05f);
}

// The snowman stands 40 tiles in, far from the hero's start. Sixty frames are twice its wait, so a
// timer that ran during sleep would be over by the time it wakes, and it would move within the 29
// frames checked below.
TEST(BabySlowManSummoned, ItsWaitStartsOnlyOnceItIsAwake) {
  CreepRoom room = EmptyRoom(60);
  Summoned s =
      Summon(room, {40 * kTile, 4 * kTile + kTile / 2}, nubo::DirectionState::Left, 30 * kTile, 50 * kTile);
  const float x0 = s.snowman->Position().x;
  room.Frames(60);
  EXPECT_FALSE(s.snowman->IsActive());
  room.PlaceHero({36 * kTile, room.start.y});  // the camera follows him to the snowman
  // Waking depends on the camera arriving, so the loop waits up to 120 frames for it and then
  // counts from the frame of waking.
  for (int i = 0; i < 120 && !s.snowman->IsActive(); ++i) room.Frame();
  ASSERT_TRUE(s.snowman->IsActive());
  room.Frames(29);
  EXPECT_FLOAT_EQ(s.snowman->Position().x, x0) << "awake now, and only now waiting";
  room.Frames(4);
  EXPECT_LT(s.snowman->Position().x, x0);
}

// Death has two stages: the score of 200 comes in the frame that finds the snowman below the
// floor, the report to the summoner only when its death routine ends.
TEST(BabySlowManSummoned, DiesPastTheRoomsFloorScoresAndStillReportsAtTheEnd) {
  CreepRoom room = EmptyRoom();
  Summoned s = Summon(room, {8 * kTile, 4 * kTile + kTile / 2}, nubo::DirectionState::Left, 0, 24 * kTile);
  const engine::Ref<nubo::BabySlowManControl> alive(s.snowman);
  nubo::BabySlowManControl* snowman = s.snowman;
  room.Frames(2);
  snowman->GetObject().SetPosition({8 * kTile, -1});  // pushed out through the floor
  room.Frame();
  ASSERT_TRUE(snowman->IsDie());
  EXPECT_EQ(room.Score(), 200);
  EXPECT_TRUE(s.summoner->gone.empty()) << "not before its death routine ends";
  for (int i = 0; i < 180 && alive; ++i) room.Frame();
  EXPECT_FALSE(alive);
  ASSERT_EQ(s.summoner->gone.size(), 1u);
  // The snowman is destroyed by now; only the addresses are compared.
  EXPECT_EQ(s.summoner->gone[0], snowman);
}

// An inactive room pauses the death routine. The 240 frames spent away exceed the 180 allowed for
// a whole death, so a routine that kept running would have ended. After the return it resumes,
// reports once and leaves the score at 200, not counted twice.
TEST(BabySlowManSummoned, ARoomLeftWhileItDiesFinishesItsDeathOnReturn) {
  CreepRoom room = EmptyRoom();
  Summoned s = Summon(room, {8 * kTile, 4 * kTile + kTile / 2}, nubo::DirectionState::Left, 0, 24 * kTile);
  const engine::Ref<nubo::BabySlowManControl> alive(s.snowman);
  room.Frames(2);
  s.snowman->OnBox_Attack();
  room.Frames(10);
  room.room->SetActive(false);
  room.Frames(240);
  EXPECT_TRUE(alive) << "its death waits with its room";
  room.room->SetActive(true);
  for (int i = 0; i < 180 && alive; ++i) room.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(s.summoner->gone.size(), 1u);
  EXPECT_EQ(room.Score(), 200);
}

}  // namespace
}  // namespace enemy_testing
