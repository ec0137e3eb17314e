// The snakehead's flight: its wait before the first move, the quick turn at its `noDelayTurning`
// end against the mover's full pause at the other, and its death throw.

#include "creep_room.h"
#include "enemy/snakehead/snakehead_control.h"
#include "gameplay/move_sentinel_fly.h"

namespace enemy_testing {
namespace {

/// How many steps in a row a flyer stood still at each end of its climb.
struct Ends {
  int top = 0, bottom = 0;
};

CreepRoom SnakeheadRoom() {
  std::vector<std::string> rows = Floor();
  rows[4][12] = 'v';
  rows[7][1] = 'S';
  return CreepRoom(rows);
}

TEST(SnakeheadFlight, WaitsThenTurnsAtOnceAtItsQuickEndAndPausesAtTheOther) {
  for (nubo::FlyState quick : {nubo::FlyState::Down, nubo::FlyState::Up}) {
    CreepRoom room = SnakeheadRoom();
    auto* snake = dynamic_cast<nubo::SnakeheadControl*>(room.creeps.at(0));
    ASSERT_NE(snake, nullptr);
    snake->SetNoDelayTurning(quick);
    auto* fly = snake->GetObject().Find<nubo::MoveSentinelFly>();
    const float pause = fly->DelayTurningTime();
    const float startY = snake->Position().y;

    // Its start delay: half a second without moving.
    room.Frames(28);
    EXPECT_FLOAT_EQ(snake->Position().y, startY);
    room.Frames(4);
    EXPECT_GT(snake->Position().y, startY) << "then it climbs";

    Ends ends;
    int still = 0;
    float y = snake->Position().y;
    for (int i = 0; i < 360; ++i) {
      room.Frame();
      const float now = snake->Position().y;
      if (now == y) {
        ++still;
      } else if (still > 0) {
        int& end = now < y ? ends.top : ends.bottom;
        end = std::max(end, still);
        still = 0;
      }
      y = now;
    }
    const int pauseSteps = static_cast<int>(pause * 60 + 0.5f);
    const int quickEnd = quick == nubo::FlyState::Down ? ends.bottom : ends.top;
    const int slowEnd = quick == nubo::FlyState::Down ? ends.top : ends.bottom;
    EXPECT_EQ(quickEnd, 1) << "one still step, then back the other way";
    EXPECT_NEAR(slowEnd, pauseSteps, 1) << "the mover's whole turn pause";
    // It never leaves its two heights.
    EXPECT_GE(snake->Position().y - snake->Size().y / 2, fly->PointBot() - 1e-3f);
    EXPECT_LE(snake->Position().y + snake->Size().y / 2, fly->PointTop() + 1e-3f);
  }
}

TEST(SnakeheadDeath, IsThrownUpThenFallsStraightThroughTheFloorAndGoes) {
  CreepRoom room = SnakeheadRoom();
  nubo::CreepControl* snake = room.creeps.at(0);
  const engine::Ref<nubo::CreepControl> alive(snake);
  room.Frames(40);
  snake->OnBox_Attack();
  const engine::Vec2 at = snake->GetObject().Position();
  // Its die animation at its own speed, hanging where it died.
  const float dieTime = snake->Find<nubo::SnakeheadControl>()->SkeAnim()->AnimationLength("die");
  room.Frames(static_cast<int>(dieTime * 60) - 1);
  EXPECT_NEAR(snake->GetObject().Position().y, at.y, 1e-3f);
  float highest = at.y;
  for (int i = 0; i < 50; ++i) {
    room.Frame();
    highest = std::max(highest, snake->GetObject().Position().y);
    EXPECT_FLOAT_EQ(snake->GetObject().Position().x, at.x) << "its x is held";
  }
  EXPECT_GT(highest, at.y + 0.1f) << "thrown up first";
  EXPECT_LT(snake->GetObject().Position().y, highest);
  room.Frames(15);
  EXPECT_FALSE(alive) << "gone a second after the throw";
  EXPECT_EQ(room.Score(), 200);
}

}  // namespace
}  // namespace enemy_testing
