// Patrol movers in real frames over real colliders: bounds, turn pauses, walls, ledges, one-way platforms.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/move_sentinel.h"
#include "gameplay/move_sentinel_fly.h"
#include "support/test_engine.h"

namespace nubo {
namespace {

using testing_support::RunFrames;

/// An owner that reports itself to its mover and applies every step, as creeps do.
class Walker final : public engine::Component, public IMoveData {
 public:
  float speed = 1;
  engine::Vec2 size{0.5f, 0.5f};
  DirectionState facing = DirectionState::Right;
  MoveResult last;
  int turns = 0;

  float Velocity() const override { return speed; }
  engine::Vec2 Position() const override { return GetObject().Position(); }
  engine::Vec2 Size() const override { return size; }
  DirectionState Direction() const override { return facing; }
  void Update() override {
    last = GetObject().Find<Move>()->Moving();
    if (last.directionState != facing) {
      facing = last.directionState;
      ++turns;
    }
    GetObject().SetPosition(GetObject().Position() + engine::Vec2{last.deltaX, last.deltaY});
  }
};

struct World {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  int ground = engine->Physics().LayerIndex("Ground");

  engine::Object& Box(engine::Rect r, bool trigger = false) {
    engine::Object& o = engine->CreateObject("Box");
    o.SetLayer(ground);
    o.SetPosition(r.Center());
    auto& c = o.Add<engine::BoxCollider>();
    c.SetSize({r.w, r.h});
    c.SetTrigger(trigger);
    return o;
  }
  template <class M>
  std::pair<Walker*, M*> Mover(engine::Vec2 at, engine::Object* parent = nullptr) {
    engine::Object& o = engine->CreateObject("Walker", parent);
    o.SetPosition(at);
    auto* walker = &o.Add<Walker>();
    return {walker, &o.Add<M>()};
  }
};

TEST(LevelMovers, TheFrontEdgeReachesTheBoundThenTheOwnerPausesAndTurnsHalfway) {
  {
    // One whose centre is already on the point goes no further.
    World v;
    auto [onPoint, stopped] = v.Mover<MoveSentinel>({10, 1});
    stopped->SetPointRight(10);
    RunFrames(*v.engine, 1);
    EXPECT_EQ(onPoint->last.deltaX, 0);
  }
  World w;
  auto [walker, mover] = w.Mover<MoveSentinel>({10 - 0.25f - 0.05f, 1});
  walker->speed = 12;  // 0.2 a frame
  mover->SetPointRight(10);
  mover->SetPointLeft(0);
  mover->SetDelayTurningTime(0.5f);
  RunFrames(*w.engine, 1);
  EXPECT_NEAR(walker->last.deltaX, 0.2f, 1e-5f);  // the whole step: only the centre is held back
  EXPECT_EQ(walker->last.moveState, MoveState::Moving);
  EXPECT_FLOAT_EQ(mover->TimeTurning(), 0.5f);
  // It stands for the pause and turns in its middle: 15 frames of 30 (the last of which moves).
  int turnedAt = 0;
  for (int frame = 1; frame < 30; ++frame) {
    RunFrames(*w.engine, 1);
    EXPECT_EQ(walker->last.deltaX, 0) << frame;
    if (walker->turns == 1 && turnedAt == 0) turnedAt = frame;
  }
  EXPECT_EQ(turnedAt, 15);
  RunFrames(*w.engine, 2);
  EXPECT_LT(walker->last.deltaX, 0);  // on its way back
}

TEST(LevelMovers, WithoutAPauseTheOwnerTurnsAtOnceAtItsBound) {
  struct Case {
    bool delay;
    float seconds;
  };
  for (const Case& c : {Case{false, 0.5f}, Case{true, 0}, Case{true, -1}}) {
    World w;
    auto [walker, mover] = w.Mover<MoveSentinel>({10 - 0.25f, 1});
    mover->SetPointRight(10);
    mover->SetIsDelayTurning(c.delay);
    mover->SetDelayTurningTime(c.seconds);
    RunFrames(*w.engine, 1);
    EXPECT_EQ(walker->last.deltaX, 0);
    EXPECT_EQ(walker->facing, DirectionState::Left) << c.delay << " " << c.seconds;
    RunFrames(*w.engine, 1);
    EXPECT_LT(walker->last.deltaX, 0);  // not stuck at the bound
  }
}

TEST(LevelMovers, TheStepInWhichAPauseEndsUsesWhatWasLeftOfIt) {
  World w;
  w.engine->SetTimeScale(3);  // frames of 0.05 seconds
  auto [walker, mover] = w.Mover<MoveSentinel>({10 - 0.25f, 1});
  mover->SetPointRight(10);
  mover->SetDelayTurningTime(0.52f);
  RunFrames(*w.engine, 1);   // reaches the bound
  RunFrames(*w.engine, 10);  // 0.5 seconds of standing
  EXPECT_EQ(walker->last.deltaX, 0);
  RunFrames(*w.engine, 1);
  EXPECT_NEAR(walker->last.deltaX, -0.02f, 1e-4f);
}

TEST(LevelMovers, WallsTurnTheOwnerButTriggersDoNot) {
  World w;
  w.Box({3, 0, 1, 2}, true);  // a trigger in the way
  w.Box({6, 0, 1, 2});        // a wall
  auto [walker, mover] = w.Mover<MoveSentinel>({1, 0.5f});
  walker->speed = 3;
  mover->SetIsBound(false);
  mover->SetIsCollisionTurning(true);
  mover->SetIsDelayTurning(false);
  float furthest = 0;
  for (int i = 0; i < 200 && walker->turns == 0; ++i) {
    RunFrames(*w.engine, 1);
    furthest = std::max(furthest, walker->Position().x);
  }
  EXPECT_EQ(walker->turns, 1);
  // Without a pause it turns where its next step would reach the wall.
  EXPECT_GE(furthest + 0.25f, 6 - 3.f / 60 - 1e-4f);
  EXPECT_LE(furthest + 0.25f, 6);
}

TEST(LevelMovers, LedgesAndPlatformsFromTheWrongSideTurnAGroundPatroller) {
  struct Case {
    const char* what;
    float platformTurn;  // degrees; -1 for no platform over the gap
    bool turns;
  };
  for (const Case& c : {Case{"a gap", -1, true}, Case{"a one-way platform", 0, false},
                        Case{"a platform solid only from below", 180, true}}) {
    World w;
    w.Box({0, -1, 5, 1});
    if (c.platformTurn >= 0) {
      engine::Object& p = w.Box({5, -0.3f, 4, 0.3f});
      p.Find<engine::BoxCollider>()->SetUsedByEffector(true);
      p.Add<engine::PlatformEffector>().SetRotationalOffset(c.platformTurn);
    }
    auto [walker, mover] = w.Mover<MoveSentinel>({2, 0.25f});
    walker->speed = 2;
    mover->SetIsBound(false);
    mover->SetIsEndWayTurning(true);
    mover->SetIsDelayTurning(false);
    float furthest = 0;
    for (int i = 0; i < 150 && walker->turns == 0; ++i) {
      RunFrames(*w.engine, 1);
      furthest = std::max(furthest, walker->Position().x);
    }
    EXPECT_EQ(walker->turns == 1, c.turns) << c.what;
    if (c.turns) {
      // Stopped with its front edge just past the ground's end, its centre still on the ground.
      EXPECT_GE(furthest + 0.25f, 5) << c.what;
      EXPECT_LE(furthest, 5) << c.what;
    }
  }
}

TEST(LevelMovers, PatrolPointsTravelWithTheParent) {
  World w;
  engine::Object& raft = w.engine->CreateObject("Raft");
  auto [walker, mover] = w.Mover<MoveSentinel>({1, 1}, &raft);
  mover->SetPointLeft(0);
  mover->SetPointRight(4);
  raft.SetPosition({10, 0});
  EXPECT_FLOAT_EQ(mover->PointRight(), 14);
  EXPECT_FLOAT_EQ(mover->PointLeft(), 10);
}

TEST(LevelMovers, VerticalFlyersTurnRoundAtTheirBounds) {
  struct Case {
    bool pause;
    float seconds;
  };
  // With a pause, without one, and with one of no length (which must not stick it at its bound).
  for (const Case& c : {Case{true, 0.2f}, Case{false, 0.2f}, Case{true, 0}}) {
    const bool pause = c.pause;
    World w;
    auto [walker, fly] = w.Mover<MoveSentinelFly>({0, 2});
    walker->speed = 3;
    fly->SetFlyType(FlyType::Vertical);
    fly->SetFlyState(FlyState::Down);
    fly->SetPointBot(0);
    fly->SetPointTop(4);
    fly->SetIsDelayTurning(pause);
    fly->SetDelayTurningTime(c.seconds);
    float lowest = 10, highest = -10;
    int flips = 0;
    FlyState state = fly->GetFlyState();
    for (int i = 0; i < 240; ++i) {
      RunFrames(*w.engine, 1);
      lowest = std::min(lowest, walker->Position().y);
      highest = std::max(highest, walker->Position().y);
      flips += fly->GetFlyState() != state;
      state = fly->GetFlyState();
      EXPECT_EQ(walker->last.deltaX, 0);
    }
    EXPECT_GE(flips, 3) << pause << " " << c.seconds;  // up and down, never stuck at an end
    EXPECT_NEAR(lowest - 0.25f, 0, 0.06f) << pause << " " << c.seconds;
    EXPECT_NEAR(highest + 0.25f, 4, 0.06f) << pause << " " << c.seconds;
    EXPECT_EQ(walker->turns, 0);  // the facing stays
  }
}

}  // namespace
}  // namespace nubo
