#include "gameplay/move_sentinel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace nubo {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float Wrap360(float degrees) { return std::fmod(degrees, 360.f); }

}  // namespace

void MoveSentinel::Describe(engine::Fields& fields) {
  Move::Describe(fields);
  fields("isDelayTurning", isDelayTurning);
  fields("delayTurningTime", delayTurningTime);
  fields("isBound", isBound);
  fields("boundLeft", boundLeft);
  fields("pointLeft", pointLeft);
  fields("boundRight", boundRight);
  fields("pointRight", pointRight);
  fields("isCollisionTurning", isCollisionTurning);
  fields("collisionLayers", collisionLayers);
  fields("isEndWayTurning", isEndWayTurning);
  fields("endWayLayers", endWayLayers);
}

void MoveSentinel::OnCreate() { pointRight = std::max(pointLeft, pointRight); }

engine::LayerMask MoveSentinel::CollisionLayers() const {
  return GetEngine().Physics().Mask(collisionLayers);
}
engine::LayerMask MoveSentinel::EndWayLayers() const { return GetEngine().Physics().Mask(endWayLayers); }

MoveResult MoveSentinel::Moving() {
  float time = 0;
  bool turnNow = false;
  if (Update_Turning(timeTurning, isDelayTurning, delayTurningTime, time, turnNow))
    return {0, 0, MoveState::None, turnNow ? Opposite(Direction()) : Direction()};
  return Update_Move(time, Direction());
}

MoveResult MoveSentinel::Update_Move(float time, DirectionState direction) {
  float step = Velocity() * time;
  const float bound = GetBound(step, direction);
  const float x = Position().x;
  const float half = Size().x / 2;
  bool reached = false;
  if (direction == DirectionState::Right) {
    step = std::min(step, std::max(bound, x) - x);
    reached = x + half + step >= bound;
  } else {
    step = std::min(step, x - std::min(bound, x));
    reached = x - half - step <= bound;
  }
  if (reached) {
    // A pause of no length would stick the owner at its bound: it turns at once instead.
    if (!isDelayTurning || delayTurningTime <= 0) return {0, 0, MoveState::None, Opposite(direction)};
    timeTurning = delayTurningTime;
  }
  const float dx = direction == DirectionState::Right ? step : -step;
  return {dx, 0, step != 0 ? MoveState::Moving : MoveState::None, direction};
}

float MoveSentinel::GetBound(float maxMoveDistance, DirectionState direction) const {
  const bool right = direction == DirectionState::Right;
  float bound = right ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  if (isBound && right && boundRight) bound = PointRight();
  if (isBound && !right && boundLeft) bound = PointLeft();
  const engine::Vec2 p = Position();
  const engine::Vec2 front{p.x + (right ? 1 : -1) * Size().x / 2, p.y};
  engine::Physics& physics = GetEngine().Physics();
  if (isCollisionTurning && maxMoveDistance > 0) {
    const auto hit =
        physics.RayCast(front, {right ? 1.f : -1.f, 0}, maxMoveDistance, CollisionLayers(), false);
    if (hit && !hit->trigger) bound = hit->point.x;
  }
  if (isEndWayTurning) {
    const auto hit = physics.RayCast(front, {0, -1}, Size().y * 0.5f + kLedgeReach, EndWayLayers(), false);
    if (!hit) {
      bound = p.x;  // no ground ahead: stop here and turn
    } else if (hit->effector && hit->distance > 0 && !CheckColliderEffector(front, *hit->collider)) {
      bound = p.x;  // a one-way platform seen from the side it lets through is no ground
    }
  }
  return bound;
}

bool MoveSentinel::CheckColliderEffector(engine::Vec2 currentPos, const engine::Collider& collider) {
  const engine::PlatformEffector* effector = collider.Effector();
  if (!effector || !collider.UsedByEffector()) return true;
  const float r = Wrap360(effector->RotationalOffset());
  const float a = Wrap360(effector->SurfaceArc());
  const engine::Vec2 d = currentPos - (collider.GetObject().Position() + collider.Offset());
  const float angle = std::atan2(d.y, d.x) * kDegreesPerRadian;
  return r + 90 - a / 2 <= angle && angle <= r + 90 + a / 2;
}

}  // namespace nubo
