/*
 * Steps a ground patroller sideways, adding ledge detection to the shared patrol. Moving first
 * lets a running turn pause use up the step, then hands the time left to the shared sideways step.
 * That step calls the GetBound override here, which can pull the bound in to the owner's own x.
 */
#include "gameplay/move_sentinel.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace nubo {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float Wrap360(float degrees) { return std::fmod(degrees, 360.f); }

}  // namespace

void MoveSentinel::Describe(engine::Fields& fields) {
  MoveSentinelBase::Describe(fields);
  fields("isEndWayTurning", isEndWayTurning);
  fields("endWayLayers", endWayLayers);
}

engine::LayerMask MoveSentinel::EndWayLayers() const { return GetEngine().Physics().Mask(endWayLayers); }

MoveResult MoveSentinel::Moving() {
  float time = 0;
  bool turnNow = false;
  if (Update_Turning(time, turnNow))
    return {0, 0, MoveState::None, turnNow ? Opposite(Direction()) : Direction()};
  return Update_MoveHozirontal(time, Direction());
}

float MoveSentinel::GetBound(float maxMoveDistance, DirectionState direction) const {
  const float bound = MoveSentinelBase::GetBound(maxMoveDistance, direction);
  if (!isEndWayTurning) return bound;
  const engine::Vec2 p = Position();
  // The ray drops from the front edge at centre height, so an owner 1 unit tall probes 0.6 down.
  const engine::Vec2 front{p.x + (direction == DirectionState::Right ? 1 : -1) * Size().x / 2, p.y};
  const auto hit =
      GetEngine().Physics().RayCast(front, {0, -1}, Size().y * 0.5f + kLedgeReach, EndWayLayers(), false);
  // No ground ahead, or a one-way platform seen from the side it lets through: stop here and turn.
  const bool groundAhead =
      hit && !(hit->effector && hit->distance > 0 && !CheckColliderEffector(front, *hit->collider));
  // A bound at the centre cuts the step to zero and counts as reached, so the turn or its pause
  // starts there.
  return groundAhead ? bound : p.x;
}

bool MoveSentinel::CheckColliderEffector(engine::Vec2 currentPos, const engine::Collider& collider) {
  const engine::PlatformEffector* effector = collider.Effector();
  if (!effector || !collider.UsedByEffector()) return true;
  const float r = Wrap360(effector->RotationalOffset());
  const float a = Wrap360(effector->SurfaceArc());
  const engine::Vec2 d = currentPos - (collider.GetObject().Position() + collider.Offset());
  const float angle = std::atan2(d.y, d.x) * kDegreesPerRadian;
  // With no rotation and an arc of 180 the range is 0 to 180 degrees: a point straight above the
  // centre (90) passes, one straight below (-90) fails.
  return r + 90 - a / 2 <= angle && angle <= r + 90 + a / 2;
}

}  // namespace nubo
