#include "enemy/boss/evil_santa/evil_santa_gun_bullet_item.h"

#include <algorithm>
#include <cmath>

#include "enemy/boss/boss_missile.h"
#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "enemy/boss/evil_santa/evil_santa_gun.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"
#include "toolkit/sound/sound_manager.h"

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
    effect->GetObject().SetActive(false);
  }
  engine::SpriteRenderer* picture = spriteRenderer.Get();
  if (!picture) return;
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
  velocity = speed;
  velocityAcceleration = acceleration;
  rangeLeft = left;
  rangeRight = right;
  rangeTop = top;
  isEnable = true;
  currentAngleVelocity = taget.x < Position().x ? angleVelocity : -angleVelocity;
  LockAt(taget);
}

void EvilSantaGunBulletItem::LockAt(engine::Vec2 taget) {
  const engine::Vec2 at = Position();
  GetObject().SetLocalRotation(std::atan2(taget.y - at.y, taget.x - at.x) * BossMissile::kDegrees);
}

void EvilSantaGunBulletItem::Update_Move() {
  if (!isEnable) return;
  const float dt = GetEngine().GetTime().deltaTime;
  GetObject().Translate({velocity * dt, 0});  // along its own heading
  if (velocity >= 0)
    velocity = std::min(velocity + velocityAcceleration * dt, velocityMax);
  else
    velocity = std::max(-velocityMax, velocity - velocityAcceleration * dt);
  const engine::Vec2 at = Position();
  if (at.x < rangeLeft || at.x > rangeRight || at.y > rangeTop) {
    SetDestroy();
    return;
  }
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) {
    engine::Object& spin = picture->GetObject();
    spin.SetLocalRotation(spin.LocalRotation() + currentAngleVelocity * dt);
  }
}

void EvilSantaGunBulletItem::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  if (NuboControl* nubo = other.BodyObject().Find<NuboControl>()) {
    if (nubo->IsDie() || nubo->IsMega()) return;
    const EvilSantaGun* gun = bossGun.Get();
    nubo->OnEnemy_Attack(gun ? gun->BossControl() : nullptr);
    SetDestroy();
    return;
  }
  if (other.GetObject().Find<IGround>() || other.BodyObject().Find<IGround>()) SetDestroy();
}

void EvilSantaGunBulletItem::SetDestroy() {
  if (!isEnable) return;
  isEnable = false;
  Run(AnimationDestroy());
}

engine::Routine EvilSantaGunBulletItem::AnimationDestroy() {
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) picture->GetObject().SetActive(false);
  if (engine::ParticleSystem* effect = explosionEffect.Get()) {
    effect->GetObject().SetActive(true);
    effect->Play();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipExplosion, 1);
  while (explosionEffect && explosionEffect->IsPlaying()) co_await engine::NextFrame();
  if (engine::ParticleSystem* effect = explosionEffect.Get()) effect->GetObject().SetActive(false);
  if (EvilSantaGun* gun = bossGun.Get())
    gun->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

}  // namespace nubo
