/*
 * Flies an arrow until it leaves the kill bounds or strikes ground. Init has to come first, as it
 * sets the bounds, the velocity and the active flag that the bounds test and the trigger handling
 * depend on. Each frame then turns the arrow along the distance it has just moved.
 */
#include "enemy/predator/arow_control.h"

#include <cmath>

#include "enemy/predator/predator_control.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"

namespace nubo {

namespace {
constexpr float kFacingLeft = 180;  // degrees
constexpr float kRadToDeg = 180.f / engine::kPi;
}  // namespace

engine::Rigidbody* ArowControl::Rigi() const {
  if (!rigi) rigi = Find<engine::Rigidbody>();
  return rigi.Get();
}

void ArowControl::Init(MapControl* map, PredatorControl* predator, DirectionState direction) {
  predatorControl = predator;
  bounds = KillBounds::Of(map);
  const bool left = direction == DirectionState::Left;
  GetObject().SetLocalRotation(left ? kFacingLeft : 0);
  if (engine::Rigidbody* body = Rigi()) body->SetVelocity({left ? -velocity : velocity, 0});
  isActive = true;
  // Taken here so that the first Update measures movement from the launch point.
  oldPosition = GetObject().Position();
}

void ArowControl::Update() {
  const engine::Vec2 at = GetObject().Position();
  if (isActive && bounds.Outside(at)) {
    GetObject().Destroy();
    return;
  }
  // Without movement atan2 would give 0 and turn a resting arrow to the right. A move of (-0.2, 0)
  // gives 180, the same angle Init sets for left.
  if (at != oldPosition) {
    const engine::Vec2 d = at - oldPosition;
    GetObject().SetLocalRotation(std::atan2(d.y, d.x) * kRadToDeg);
  }
  oldPosition = at;
}

// A hero hit keeps the arrow flying; his protection after the hit spares him the later steps.
void ArowControl::OnTrigger(engine::Collider& other) {
  if (!isActive) return;
  if (NuboControl* nubo = other.BodyObject().Find<NuboControl>()) {
    if (!nubo->IsDie() && !nubo->IsMega()) nubo->OnEnemy_Attack(predatorControl.Get());
    return;
  }
  if (IsGround(other)) Run(IE_Destroy());
}

engine::Routine ArowControl::IE_Destroy() {
  // Cleared before the wait, so a second ground contact starts no second routine and the sinking
  // arrow hurts nobody.
  isActive = false;
  for (int i = 0; i < kSinkFrames; ++i) co_await engine::NextFrame();
  if (engine::Rigidbody* body = Rigi()) {
    body->SetVelocity({0, 0});
    body->SetConstraints(engine::kFreezeAll);
  }
  co_await engine::Seconds(delayDestroy);
  GetObject().Destroy();
}

}  // namespace nubo
