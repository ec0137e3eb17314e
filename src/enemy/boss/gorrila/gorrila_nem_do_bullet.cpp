/*
 * Carries a thrown thing from the hand to its burst. Init() leaves it idle, Run() starts the
 * flight, and both updates step it through the same method until the range or a contact ends it.
 * The burst plays out in a coroutine, and only then does the object go back to its gun's pool.
 */
#include "enemy/boss/gorrila/gorrila_nem_do_bullet.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_projectile.h"
#include "enemy/boss/gorrila/gorrila_nem_do_gun.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/i_ground.h"

namespace nubo {

void GorrilaNemDoBullet::Init() {
  // While this is false the updates do not move it and contacts are ignored, so it can rest in the
  // hand.
  isEnable = false;
  // A reused one comes with its picture hidden by its last burst.
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) picture->SetEnabled(true);
  if (engine::ParticleSystem* effect = explosionEffect.Get()) effect->GetObject().SetActive(false);
}

void GorrilaNemDoBullet::Run(GorrilaNemDoGun* gun, engine::Vec2 taget, float speed, float acceleration,
                             float left, float right, float top) {
  bossGun = gun;
  Launch(speed, acceleration, left, right, top);
  LockAt(taget);
}

void GorrilaNemDoBullet::Update() { Update_Move(GetEngine().GetTime().deltaTime); }
void GorrilaNemDoBullet::FixedUpdate() { Update_Move(GetEngine().GetTime().fixedDeltaTime); }

void GorrilaNemDoBullet::Update_Move(float dt) {
  // No floor to its range: it bursts on the ground first.
  if (isEnable && Step(dt, velocityMax)) SetDestroy();
}

void GorrilaNemDoBullet::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  const GorrilaNemDoGun* gun = bossGun.Get();
  const HeroContact hero = HurtHero(other, gun ? gun->Boss() : nullptr);
  // A hero who is touched but not hurt matches neither case, so it flies on.
  if (hero == HeroContact::Hurt || (hero == HeroContact::None && IsGround(other))) SetDestroy();
}

void GorrilaNemDoBullet::SetDestroy() {
  if (EndFlight()) Run(AnimationDestroy());
}

engine::Routine GorrilaNemDoBullet::AnimationDestroy() {
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) picture->SetEnabled(false);
  co_await Burst(explosionEffect, clipExplosion);
  // The gun may be gone by the time the burst ends; then the thing destroys itself.
  if (GorrilaNemDoGun* gun = bossGun.Get())
    gun->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

}  // namespace nubo
