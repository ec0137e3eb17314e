/*
 * Launches a ball with a physics impulse and puts it back once it has dropped below its start.
 * isActive chooses between waiting, where a timer runs down, and flying, where the rigidbody moves
 * the ball and Update only watches its speed and height. The return freezes the body and sets the
 * timer and the effect for the next leap.
 */
#include "gameplay/objects/traps/trap_lava_ball_control.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace nubo {

void TrapLavaBallControl::Describe(engine::Fields& fields) {
  TrapControl::Describe(fields);
  fields("volcanoRender", volcanoRender);
  fields("skeAnim", skeAnim);
  fields("startDelay", startDelay);
  fields("delay", delay);
  fields("force", force);
  fields("fx_lavaExplode", fx_lavaExplode);
  fields("canDoLavaFx", canDoLavaFx);
}

void TrapLavaBallControl::Start() {
  defaultPosition = GetObject().Position();
  SetActive(false);
  timeDelay = startDelay;
  // The volcano stays where it is while the ball leaps.
  if (volcanoRender) volcanoRender->GetObject().SetParent(GetObject().Parent(), true);
  if (fx_lavaExplode) {
    fx_lavaExplode->Stop();
    canDoLavaFx = true;
  }
}

void TrapLavaBallControl::SetActive(bool active) {
  isActive = active;
  if (engine::Collider* collider = Coll()) collider->SetEnabled(active);
  if (skeAnim) skeAnim->GetObject().SetActive(active);
}

void TrapLavaBallControl::Update() {
  if (isActive)
    Update_Flying();
  else
    Update_Waiting(DeltaTime());
}

void TrapLavaBallControl::Update_Waiting(float dt) {
  timeDelay -= dt;
  // With a delay of 2 the effect starts after about 0.7 seconds of waiting. canDoLavaFx keeps it
  // from starting again if it ends before the leap.
  if (timeDelay <= kLavaFxLead && fx_lavaExplode && !fx_lavaExplode->IsPlaying() && canDoLavaFx) {
    fx_lavaExplode->Play();
    canDoLavaFx = false;
  }
  if (timeDelay > 0) return;
  SetActive(true);
  if (engine::Rigidbody* body = Find<engine::Rigidbody>()) {
    // The return leaves the body fully frozen, so its position must be freed before the impulse
    // can move it.
    body->SetConstraints(engine::kFreezeRotation);
    body->AddImpulse(force);
  }
}

void TrapLavaBallControl::Update_Flying() {
  if (fx_lavaExplode && fx_lavaExplode->IsPlaying()) fx_lavaExplode->Stop();
  engine::Rigidbody* body = Find<engine::Rigidbody>();
  const engine::Vec2 scale = GetObject().LocalScale();
  // The test for a positive y scale makes the flip happen once a leap; without it the ball would
  // turn over on every falling frame.
  if (body && body->Velocity().y <= 0 && scale.y > 0) GetObject().SetLocalScale({scale.x, -scale.y});
  // Equal height counts as flying, because a ball just launched may not have moved yet.
  if (GetObject().Position().y >= defaultPosition.y) return;
  SetActive(false);
  timeDelay = delay;
  canDoLavaFx = true;
  GetObject().SetPosition(defaultPosition);
  const engine::Vec2 now = GetObject().LocalScale();
  GetObject().SetLocalScale({now.x, now.y < 0 ? -now.y : now.y});
  if (body) {
    body->SetConstraints(engine::kFreezeAll);
    body->SetVelocity({0, 0});
  }
}

}  // namespace nubo
