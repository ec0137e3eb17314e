/*
 * Moves a platform toward its current stop late in the frame and shifts its riders by the same
 * distance. Collisions with the hero keep the rider list, and reaching a stop goes through a
 * virtual hook that picks the next one. The second class overrides the hooks to travel only during
 * a trip that a rider starts.
 */
#include "gameplay/objects/platform/platform_elevator.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

void PlatformElevator::Describe(engine::Fields& fields) {
  fields("points", points);
  fields("velocity", velocity);
  fields("isDelay", isDelay);
  fields("delay", delay);
}

void PlatformElevator::NextPoint() {
  // Without stops the target is its own place, so it stays still.
  if (points.empty()) {
    tagetPoint = LocalPosition();
    return;
  }
  // The index starts at -1, so the first call picks stop 0. With three stops, 2 wraps to 0.
  indexPoint = indexPoint + 1 >= static_cast<int>(points.size()) ? 0 : indexPoint + 1;
  tagetPoint = points[static_cast<std::size_t>(indexPoint)] * TiledControl::SIZE_WIDTH;
}

void PlatformElevator::StartPause() {
  if (isDelay) timeDelay = delay;
}

void PlatformElevator::OnArrive() {
  StartPause();
  NextPoint();
}

void PlatformElevator::LateUpdate() {
  const float dt = GetEngine().GetTime().deltaTime;
  // The frame that uses up the pause does not move the platform either.
  if (isDelay && timeDelay > 0) {
    timeDelay -= dt;
    return;
  }
  if (!IsMoving()) return;
  const engine::Vec2 before = Position();
  SetLocalPosition(engine::MoveTowards(LocalPosition(), tagetPoint, velocity * dt));
  // Arriving changes only the target and the timer, not the position, so the distance measured
  // below still holds.
  if (LocalPosition() == tagetPoint) OnArrive();
  // The riders move in the same frame as the platform, so that they stand on it and never sink in.
  const engine::Vec2 moved = Position() - before;
  std::erase_if(tfChildes, [](const engine::Ref<engine::Object>& rider) { return !rider; });
  for (const engine::Ref<engine::Object>& rider : tfChildes) rider->SetPosition(rider->Position() + moved);
}

void PlatformElevator::OnCollisionEnter(const engine::Collision& hit) {
  if (!hit.other.Find<NuboControl>()) return;
  // A rider listed twice would be moved twice a frame.
  const bool already =
      std::any_of(tfChildes.begin(), tfChildes.end(),
                  [&](const engine::Ref<engine::Object>& r) { return r.Get() == &hit.other; });
  if (!already) tfChildes.emplace_back(&hit.other);
  OnRiderJoined();
}

void PlatformElevator::OnCollisionExit(const engine::Collision& hit) {
  if (!hit.other.Find<NuboControl>()) return;
  std::erase_if(tfChildes, [&](const engine::Ref<engine::Object>& r) { return r.Get() == &hit.other; });
}

void PlatformElevatorPick::OnArrive() {
  // The index is that of the stop just reached. With three stops a trip targets 1, 2, then 0, and
  // ends there.
  if (IndexPoint() == 0) {
    isActive = false;  // the trip is over
    return;
  }
  StartPause();
  NextPoint();
}

void PlatformElevatorPick::OnRiderJoined() {
  // Stepping on again during a trip must not skip a stop.
  if (isActive) return;
  isActive = true;
  NextPoint();
}

}  // namespace nubo
