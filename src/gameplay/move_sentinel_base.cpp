/*
 * Runs the patrol step that the ground and air movers share. Update_Turning first counts down any
 * pause; when it leaves time to move, the sideways step asks the virtual GetBound for a limit,
 * shortens the step and, at the limit, turns or starts a pause. The pause is carried between steps
 * in timeTurning. The owner must take on the returned facing, since the next step reads it back
 * through Direction.
 */
#include "gameplay/move_sentinel_base.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"

namespace nubo {

void MoveSentinelBase::Describe(engine::Fields& fields) {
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
}

// Keeps the points in order: with left 3 and right 1, right becomes 3.
void MoveSentinelBase::OnCreate() { pointRight = std::max(pointLeft, pointRight); }

engine::LayerMask MoveSentinelBase::CollisionLayers() const {
  return GetEngine().Physics().Mask(collisionLayers);
}

bool MoveSentinelBase::Update_Turning(float& time, bool& turnNow) {
  turnNow = false;
  time = GetEngine().GetTime().deltaTime;
  if (timeTurning <= 0) return false;
  const float t = timeTurning;
  timeTurning = t - time;
  if (t - time > 0 && isDelayTurning) {
    // The owner turns in the middle of the pause, or at once when the pause has no length.
    const float half = delayTurningTime * 0.5f;
    // With a pause of 0.5, a step from 0.26 to 0.24 crosses 0.25 and turns; one strict and one
    // inclusive test keep a neighbouring step from turning back.
    turnNow = delayTurningTime <= 0 || (t > half && half >= t - time);
    return true;
  }
  // The pause ended in this step: what was left of it is this step's time to move.
  time = t;
  return false;
}

bool MoveSentinelBase::StepToBound(float& step, float at, float halfSize, float bound, bool forward) {
  if (forward) {
    // An owner already past the bound gets a step of zero, not a pull back.
    step = std::min(step, std::max(bound, at) - at);
    return at + halfSize + step >= bound;
  }
  step = std::min(step, at - std::min(bound, at));
  return at - halfSize - step <= bound;
}

bool MoveSentinelBase::ReachBound() {
  if (!isDelayTurning || delayTurningTime <= 0) return true;
  // Returning false lets the caller still apply the step that reached the bound; standing still
  // begins with the next one.
  timeTurning = delayTurningTime;
  return false;
}

MoveResult MoveSentinelBase::Update_MoveHozirontal(float time, DirectionState direction) {
  float step = Velocity() * time;
  const bool right = direction == DirectionState::Right;
  const float bound = GetBound(step, direction);
  if (StepToBound(step, Position().x, Size().x / 2, bound, right) && ReachBound())
    return {0, 0, MoveState::None, Opposite(direction)};
  return {right ? step : -step, 0, step != 0 ? MoveState::Moving : MoveState::None, direction};
}

float MoveSentinelBase::GetBound(float maxMoveDistance, DirectionState direction) const {
  const bool right = direction == DirectionState::Right;
  float bound = right ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  if (isBound && right && boundRight) bound = PointRight();
  if (isBound && !right && boundLeft) bound = PointLeft();
  if (isCollisionTurning && maxMoveDistance > 0) {
    const engine::Vec2 p = Position();
    const engine::Vec2 front{p.x + (right ? 1 : -1) * Size().x / 2, p.y};
    // The ray is only as long as this step, so a wall counts once the front edge would touch it.
    const auto hit = GetEngine().Physics().RayCast(front, {right ? 1.f : -1.f, 0}, maxMoveDistance,
                                                   CollisionLayers(), false);
    if (hit && !hit->trigger) bound = hit->point.x;
  }
  return bound;
}

}  // namespace nubo
