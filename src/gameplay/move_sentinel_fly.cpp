#include "gameplay/move_sentinel_fly.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"

namespace nubo {

namespace {

FlyState Flipped(FlyState s) { return s == FlyState::Up ? FlyState::Down : FlyState::Up; }

}  // namespace

void MoveSentinelFly::Describe(engine::Fields& fields) {
  Move::Describe(fields);
  fields("flyType", flyType);
  fields("flyState", flyState);
  fields("isDelayTurning", isDelayTurning);
  fields("delayTurningTime", delayTurningTime);
  fields("isBound", isBound);
  fields("boundLeft", boundLeft);
  fields("pointLeft", pointLeft);
  fields("boundRight", boundRight);
  fields("pointRight", pointRight);
  fields("boundTop", boundTop);
  fields("pointTop", pointTop);
  fields("boundBot", boundBot);
  fields("pointBot", pointBot);
  fields("isCollisionTurning", isCollisionTurning);
  fields("collisionLayers", collisionLayers);
}

void MoveSentinelFly::OnCreate() {
  pointRight = std::max(pointLeft, pointRight);
  pointTop = std::max(pointBot, pointTop);
}

engine::LayerMask MoveSentinelFly::CollisionLayers() const {
  return GetEngine().Physics().Mask(collisionLayers);
}

MoveResult MoveSentinelFly::Moving() {
  float time = 0;
  bool turnNow = false;
  if (Update_Turning(timeTurning, isDelayTurning, delayTurningTime, time, turnNow)) {
    if (turnNow && flyType == FlyType::Vertical) {
      flyState = Flipped(flyState);
      return {0, 0, MoveState::None, Direction()};
    }
    return {0, 0, MoveState::None, turnNow ? Opposite(Direction()) : Direction()};
  }
  return flyType == FlyType::Vertical ? Update_MoveVertical(time, flyState)
                                      : Update_MoveHozirontal(time, Direction());
}

MoveResult MoveSentinelFly::Update_MoveHozirontal(float time, DirectionState direction) {
  float step = Velocity() * time;
  const float bound = GetBound_Hozirontal(step, direction);
  const float x = Position().x, half = Size().x / 2;
  bool reached = false;
  if (direction == DirectionState::Right) {
    step = std::min(step, std::max(bound, x) - x);
    reached = x + half + step >= bound;
  } else {
    step = std::min(step, x - std::min(bound, x));
    reached = x - half - step <= bound;
  }
  if (reached) {
    if (TurnsAtOnce()) return {0, 0, MoveState::None, Opposite(direction)};
    timeTurning = delayTurningTime;
  }
  return {direction == DirectionState::Right ? step : -step, 0,
          step != 0 ? MoveState::Moving : MoveState::None, direction};
}

MoveResult MoveSentinelFly::Update_MoveVertical(float time, FlyState state) {
  float step = Velocity() * time;
  const float bound = GetBound_Vertical(step, state);
  const float y = Position().y, half = Size().y / 2;
  bool reached = false;
  if (state == FlyState::Down) {
    step = std::min(step, y - std::min(bound, y));
    reached = y - half - step <= bound;
  } else {
    step = std::min(step, std::max(bound, y) - y);
    reached = y + half + step >= bound;
  }
  if (reached) {
    // Without a pause the flyer turns round at its bound rather than hanging there.
    if (TurnsAtOnce()) {
      flyState = Flipped(state);
      return {0, 0, MoveState::None, Direction()};
    }
    timeTurning = delayTurningTime;
  }
  return {0, state == FlyState::Down ? -step : step, step != 0 ? MoveState::Moving : MoveState::None,
          Direction()};
}

float MoveSentinelFly::GetBound_Hozirontal(float maxMoveDistance, DirectionState direction) const {
  const bool right = direction == DirectionState::Right;
  float bound = right ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  if (isBound && right && boundRight) bound = PointRight();
  if (isBound && !right && boundLeft) bound = PointLeft();
  if (isCollisionTurning && maxMoveDistance > 0) {
    const engine::Vec2 p = Position();
    const engine::Vec2 front{p.x + (right ? 1 : -1) * Size().x / 2, p.y};
    const auto hit = GetEngine().Physics().RayCast(front, {right ? 1.f : -1.f, 0}, maxMoveDistance,
                                                   CollisionLayers(), false);
    if (hit && !hit->trigger) bound = hit->point.x;
  }
  return bound;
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
    if (hit && !hit->trigger) bound = hit->point.y;
  }
  return bound;
}

}  // namespace nubo
