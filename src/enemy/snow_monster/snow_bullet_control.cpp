/*
 * Runs a thrown ball from launch to burst. Init must come first: until it sets isEnable, Update
 * and the trigger do nothing. Contact or the end of timeLife leads to Explosion, which swaps
 * isEnable for isBursting, and Update then waits for the effect to finish before destroying the
 * object.
 */
#include "enemy/snow_monster/snow_bullet_control.h"

#include "enemy/snow_monster/snow_monster_control.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"

namespace nubo {

// Looked up on first use and kept; callers still check for null.
engine::Rigidbody* SnowBulletControl::Rigi2D() const {
  if (!rigi2D) rigi2D = Find<engine::Rigidbody>();
  return rigi2D.Get();
}

void SnowBulletControl::Init(SnowMonsterControl* monster, engine::Vec2 force) {
  snowMonster = monster;
  GetObject().SetActive(true);
  if (engine::Rigidbody* body = Rigi2D()) {
    body->AddImpulse(force);
    body->AddTorque(force.x > 0 ? kSpinTorque : -kSpinTorque);
  }
  isEnable = true;
  timeLife = lifeTime;
}

void SnowBulletControl::Update() {
  if (isEnable) {
    timeLife -= GetEngine().GetTime().deltaTime;
    if (timeLife <= 0) Explosion();
    return;
  }
  if (!isBursting) return;
  engine::ParticleSystem* effect = effectExplosion.Get();
  if (!effect || !effect->IsPlaying()) {
    isBursting = false;
    if (effect) effect->GetObject().SetActive(false);
    GetObject().Destroy();
  }
}

void SnowBulletControl::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  if (NuboControl* nubo = other.BodyObject().Find<NuboControl>()) {
    // A dead or mega hero does not stop the ball, which flies on.
    if (nubo->IsDie() || nubo->IsMega()) return;
    nubo->OnEnemy_Attack(snowMonster.Get());
    Explosion();
    return;
  }
  if (IsGround(other)) Explosion();
}

// No sound: a snowball bursts with a puff only.
void SnowBulletControl::Explosion() {
  // Lets only the first cause burst it, for instance when hero and ground are touched together.
  if (!isEnable) return;
  isEnable = false;
  if (engine::Rigidbody* body = Rigi2D()) {
    // Stopped and frozen, so the effect plays where the ball hit.
    body->SetVelocity({0, 0});
    body->SetConstraints(engine::kFreezeAll);
  }
  if (bulletRender) bulletRender->GetObject().SetActive(false);
  // With no effect to wait for, the object goes at once.
  if (!effectExplosion) {
    GetObject().Destroy();
    return;
  }
  effectExplosion->GetObject().SetActive(true);
  effectExplosion->Play();
  isBursting = true;
}

}  // namespace nubo
