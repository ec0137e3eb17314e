/*
 * Drops a barrier when the hero is beside it and hurts him if it meets him from above. isEnable
 * means armed and isActive means falling. OnUpdate starts Drop only when the barrier is armed and
 * still, and Drop disarms it, so it falls once until Startup arms it again.
 */
#include "gameplay/objects/tricks/trap_barrier_drop.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void Trap_BarrierDrop::Describe(engine::Fields& fields) {
  fields("clipDrop", clipDrop);
  fields("attackDame", attackDame);
  fields("space", space);
}

engine::BoxCollider* Trap_BarrierDrop::Collider() const {
  if (!collider) collider = Find<engine::BoxCollider>();
  return collider.Get();
}

engine::Rigidbody* Trap_BarrierDrop::Body() const {
  if (!body) body = Find<engine::Rigidbody>();
  return body.Get();
}

void Trap_BarrierDrop::Init_Troll() {
  defaultPosition = GetObject().Position();
  Startup();
}

void Trap_BarrierDrop::Startup() {
  // Startup may come in the middle of a fall; the old routine is stopped so that it cannot act on
  // the barrier once it hangs again.
  if (dropping) Stop(dropping);
  dropping = 0;
  isEnable = true;
  isActive = false;
  GetObject().SetPosition(defaultPosition);
  if (engine::Rigidbody* rigid = Body()) {
    rigid->SetVelocity({});
    rigid->SetConstraints(engine::kFreezeAll);
  }
}

void Trap_BarrierDrop::OnUpdate() {
  if (!IsInit() || !isEnable || isActive) return;
  const NuboControl* nubo = Nubo();
  if (nubo && Beside(*nubo, Position().x, Size().x, space)) dropping = Run(Drop());
}

engine::Routine Trap_BarrierDrop::Drop() {
  isEnable = false;
  isActive = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipDrop, 1);
  engine::Rigidbody* rigid = Body();
  if (rigid) {
    // Frees vertical movement alone, so a contact cannot push the barrier aside or tilt it.
    rigid->SetConstraints(engine::kFreezePositionX | engine::kFreezeRotation);
    // The fall needs a downward speed from the start, since the loop below takes a vertical speed
    // of 0 or more as landed.
    rigid->SetVelocity({0, -DROP_VELOCITY});
  }
  while (isActive && rigid && rigid->Velocity().y < 0) co_await engine::NextFrame();
  // Landed: it stays where it is.
  isActive = false;
  if (rigid) rigid->SetConstraints(engine::kFreezeAll);
  dropping = 0;
}

void Trap_BarrierDrop::OnTouch_Nubo(const engine::Collision& hit) {
  if (!isActive) return;
  NuboControl* nubo = hit.other.Find<NuboControl>();
  if (!nubo || !Beside(*nubo, Position().x, Size().x, 0)) return;
  // A hero whose position is higher than the barrier's, such as one standing on it, is not hurt;
  // equal heights do hurt.
  if (GetObject().Position().y >= nubo->Position().y) nubo->OnTrap_Attack(this);
}

}  // namespace nubo
