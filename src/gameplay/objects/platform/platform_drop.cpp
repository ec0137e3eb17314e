/*
 * Runs one fall per landing as a routine: wait, sink with the rider, vanish, then return home. The
 * collision callbacks only start it and keep track of the rider, while a flag blocks further
 * landings until the platform is back.
 */
#include "gameplay/objects/platform/platform_drop.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

void PlatformDrop::Describe(engine::Fields& fields) {
  fields("delayDropTime", delayDropTime);
  fields("dropVelocity", dropVelocity);
  fields("deactiveTime", deactiveTime);
}

void PlatformDrop::OnCollisionEnter(const engine::Collision& hit) {
  if (isDrop) return;
  nubo = hit.other.Find<NuboControl>();
  // The hero must be above the platform's position, so bumping it from below starts nothing.
  if (nubo && nubo->Position().y > Position().y) Run(Drop());
}

void PlatformDrop::OnCollisionExit(const engine::Collision& hit) {
  if (nubo && hit.other.Find<NuboControl>() == nubo.Get()) nubo = {};
}

engine::Routine PlatformDrop::Drop() {
  isDrop = true;
  if (delayDropTime > 0) co_await engine::Seconds(delayDropTime);
  const engine::Vec2 home = Position();
  const engine::Vec2 target = home - engine::Vec2{0, kFallDepth};
  // With the default values the fall takes 10 / 2 = 5 seconds, after a wait of 0.5 and before 3
  // seconds away.
  while (Position().y != target.y) {
    const float before = Position().y;
    SetPosition(engine::MoveTowards(Position(), target, dropVelocity * GetEngine().GetTime().deltaTime));
    // Whoever still stands on it sinks with it, in the same frame.
    if (NuboControl* rider = nubo.Get())
      rider->SetPosition(rider->Position() + engine::Vec2{0, Position().y - before});
    co_await engine::NextFrame();
  }
  SetSolid(false);
  co_await engine::Seconds(deactiveTime);
  // The flag is cleared before the collider returns, so that a landing on the restored platform
  // counts.
  isDrop = false;
  SetPosition(home);
  SetSolid(true);
}

void PlatformDrop::SetSolid(bool on) {
  if (auto* effector = Find<engine::PlatformEffector>()) effector->SetEnabled(on);
  if (auto* collider = Find<engine::Collider>()) collider->SetEnabled(on);
  if (auto* sprite = Find<engine::SpriteRenderer>()) sprite->SetEnabled(on);
}

}  // namespace nubo
