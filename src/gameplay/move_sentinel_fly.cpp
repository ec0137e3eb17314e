/*
 * Steps a flyer sideways through the shared patrol, or vertically through a counterpart built on
 * the same StepToBound and ReachBound. The two differ in who holds the heading: sideways it is the
 * owner's facing, returned in the result, while up or down lives in flyState and is flipped in
 * place. Both share one pause timer.
 */
#include "gameplay/move_sentinel_fly.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"

namespace nubo {

namespace {

FlyState Flipped(FlyState s) { return s == FlyState::Up ? FlyState::Down : FlyState::Up; }

}  // namespace

void MoveSentinelFly::Describe(engine::Fields& fields) {
  MoveSentinelBase::Describe(fields);
  fields("flyType", flyType);
  fields("flyState", flyState);
  fields("boundTop", boundTop);
  fields("pointTop", pointTop);
  fields("boundBot", boundBot);
  fields("pointBot", pointBot);
}

void MoveSentinelFly::OnCreate() {
  MoveSentinelBase::OnCreate();
  // Raises the top point to the bottom one when they were given in the wrong order.
  pointTop = std::max(pointBot, pointTop);
}

MoveResult MoveSentinelFly::Moving() {
  float time = 0;
  bool turnNow = false;
  if (Update_Turning(time, turnNow)) {
    if (turnNow && flyType == FlyType::Vertical) {
      flyState = Flipped(flyState);
      // A vertical turn changes only flyState; the owner keeps its facing.
      return {0, 0, MoveState::None, Direction()};
    }
    return {0, 0, MoveState::None, turnNow ? Opposite(Direction()) : Direction()};
  }
  return flyType == FlyType::Vertical ? Update_MoveVertical(time, flyState)
                                      : Update_MoveHozirontal(time, Direction());
}

MoveResult MoveSentinelFly::Update_MoveVertical(float time, FlyState state) {
  float step = Velocity() * time;
  const bool up = state == FlyState::Up;
  const float bound = GetBound_Vertical(step, state);
  // With centre y 2.45, height 1, top point 3 and step 0.1, the top edge would reach 3.05, so the
  // bound is met; if a pause starts, the step is still taken.
  if (StepToBound(step, Position().y, Size().y / 2, bound, up) && ReachBound()) {
    // Without a pause the flyer turns round at its bound rather than hanging there.
    flyState = Flipped(state);
    return {0, 0, MoveState::None, Direction()};
  }
  return {0, up ? step : -step, step != 0 ? MoveState::Moving : MoveState::None, Direction()};
}

float MoveSentinelFly::GetBound_Vertical(float maxMoveDistance, FlyState state) const {
  const bool up = state == FlyState::Up;
  float bound = up ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  if (isBound && up && boundTop) bound = PointTop();
  if (isBound && !up && boundBot) bound = PointBot();
  if (isCollisionTurning && maxMoveDistance > 0) {
    const engine::Vec2 p = Position();
    const engine::Vec2 edge{p.x, p.y + (up ? 1 : -1) * Size().y / 2};
    const auto hit =
        GetEngine().Physics().RayCast(edge, {0, up ? 1.f : -1.f}, maxMoveDistance, CollisionLayers(), false);
    // A trigger does not block, so the bound stays as it was.
    if (hit && !hit->trigger) bound = hit->point.y;
  }
  return bound;
}

}  // namespace nubo
