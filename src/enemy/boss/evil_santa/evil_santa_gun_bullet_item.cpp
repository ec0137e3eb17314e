/*
 * Carries one thrown item from the hand through its flight to its burst and back to the gun. Init
 * prepares it while it is held, Run starts the flight, and each update moves it and turns its
 * picture until it hits something or leaves its range. Both endings go through SetDestroy, which
 * starts the burst once per flight. Since items are reused, whatever a flight or burst changes
 * must be put back by Init.
 */
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_item.h"

#include "enemy/boss/boss_projectile.h"
#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "enemy/boss/evil_santa/evil_santa_gun.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/i_ground.h"

namespace nubo {

void EvilSantaGunBulletItem::Describe(engine::Fields& fields) {
  fields("explosionEffect", explosionEffect);
  fields("spriteRenderer", spriteRenderer);
  fields("clipExplosion", clipExplosion);
  fields("sprites", sprites);
  fields("velocityMax", velocityMax);
  fields("angleVelocity", angleVelocity);
}

void EvilSantaGunBulletItem::Init() {
  isEnable = false;
  if (engine::ParticleSystem* effect = explosionEffect.Get()) {
    effect->Stop(true);
    // The burst's object is switched off as well as stopped, so a reused item shows no trace of
    // its last explosion.
    effect->GetObject().SetActive(false);
  }
  engine::SpriteRenderer* picture = spriteRenderer.Get();
  if (!picture) return;
  // AnimationDestroy hid the picture and the flight left it turned, so both are undone before the
  // item is seen again.
  picture->GetObject().SetActive(true);
  picture->GetObject().SetLocalRotation(0);
  if (!sprites.empty()) {
    // The wrapping paper is a look; the gift flies and hurts the same whatever it shows.
    const int pick = GetEngine().CosmeticRandom().Range(0, static_cast<int>(sprites.size()));
    picture->SetSprite(sprites[static_cast<std::size_t>(pick)]);
  }
}

void EvilSantaGunBulletItem::Run(EvilSantaGun* gun, engine::Vec2 taget, float speed, float acceleration,
                                 float left, float right, float top) {
  bossGun = gun;
  Launch(speed, acceleration, left, right, top);
  // A target to the left spins it at +360 degrees a second with the default speed; one to the
  // right or at the same x spins it at -360.
  currentAngleVelocity = taget.x < Position().x ? angleVelocity : -angleVelocity;
  LockAt(taget);
}

void EvilSantaGunBulletItem::Update_Move() {
  if (!isEnable) return;
  const float dt = GetEngine().GetTime().deltaTime;
  // A true result means the flight is over, so the picture is not turned in that frame.
  if (Step(dt, velocityMax)) {
    SetDestroy();
    return;
  }
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) {
    engine::Object& spin = picture->GetObject();
    // The turn goes to the picture's object and scales with frame time: 360 degrees a second over
    // 0.02 s is 7.2 degrees.
    spin.SetLocalRotation(spin.LocalRotation() + currentAngleVelocity * dt);
  }
}

void EvilSantaGunBulletItem::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  const EvilSantaGun* gun = bossGun.Get();
  const HeroContact hero = HurtHero(other, gun ? gun->BossControl() : nullptr);
  // Ground is tested only when the contact was not with the hero at all, so a hero who is touched
  // but not hurt does not end the flight.
  if (hero == HeroContact::Hurt || (hero == HeroContact::None && IsGround(other))) SetDestroy();
}

void EvilSantaGunBulletItem::SetDestroy() {
  // A hit and the range limit can both end a flight; EndFlight answers true for just one of them,
  // so one burst runs and the item is returned once.
  if (EndFlight()) Run(AnimationDestroy());
}

engine::Routine EvilSantaGunBulletItem::AnimationDestroy() {
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) picture->GetObject().SetActive(false);
  co_await Burst(explosionEffect, clipExplosion);
  // The gun is read after the burst has played, since it may have gone during that wait.
  if (EvilSantaGun* gun = bossGun.Get())
    gun->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

}  // namespace nubo
