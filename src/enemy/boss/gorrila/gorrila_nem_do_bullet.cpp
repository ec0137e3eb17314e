#include "enemy/boss/gorrila/gorrila_nem_do_bullet.h"

#include <cmath>

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_missile.h"
#include "enemy/boss/gorrila/gorrila_nem_do_gun.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {
void ShowBurst(engine::ParticleSystem* effect, bool on) {
  if (!effect) return;
  effect->GetObject().SetActive(on);
  if (on) effect->Play();
}
}  // namespace

void GorrilaNemDoBullet::Init() {
  isEnable = false;
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) picture->SetEnabled(true);
  ShowBurst(explosionEffect.Get(), false);
}

void GorrilaNemDoBullet::Run(GorrilaNemDoGun* gun, engine::Vec2 taget, float speed, float acceleration,
                             float left, float right, float top) {
  bossGun = gun;
  velocity = speed;
  velocityAcceleration = acceleration;
  rangeLeft = left;
  rangeRight = right;
  rangeTop = top;
  isEnable = true;
  LockAt(taget);
}

void GorrilaNemDoBullet::LockAt(engine::Vec2 taget) {
  const engine::Vec2 at = Position();
  GetObject().SetLocalRotation(std::atan2(taget.y - at.y, taget.x - at.x) * BossMissile::kDegrees);
}

void GorrilaNemDoBullet::Update() { Update_Move(GetEngine().GetTime().deltaTime); }
void GorrilaNemDoBullet::FixedUpdate() { Update_Move(GetEngine().GetTime().fixedDeltaTime); }

void GorrilaNemDoBullet::Update_Move(float dt) {
  if (!isEnable) return;
  velocity = GorrilaFlightStep(GetObject(), velocity, velocityAcceleration, velocityMax, dt);
  // No floor to its range: it bursts on the ground first.
  const engine::Vec2 at = Position();
  if (at.x < rangeLeft || at.x > rangeRight || at.y > rangeTop) SetDestroy();
}

void GorrilaNemDoBullet::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  if (NuboControl* nubo = other.BodyObject().Find<NuboControl>()) {
    if (nubo->IsDie() || nubo->IsMega()) return;
    const GorrilaNemDoGun* gun = bossGun.Get();
    nubo->OnEnemy_Attack(gun ? gun->Boss() : nullptr);
    SetDestroy();
    return;
  }
  if (other.GetObject().Find<IGround>() || other.BodyObject().Find<IGround>()) SetDestroy();
}

void GorrilaNemDoBullet::SetDestroy() {
  if (!isEnable) return;
  isEnable = false;
  Run(AnimationDestroy());
}

engine::Routine GorrilaNemDoBullet::AnimationDestroy() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipExplosion, 1);
  if (engine::SpriteRenderer* picture = spriteRenderer.Get()) picture->SetEnabled(false);
  if (explosionEffect) {
    ShowBurst(explosionEffect.Get(), true);
    while (explosionEffect && explosionEffect->IsPlaying()) co_await engine::NextFrame();
    ShowBurst(explosionEffect.Get(), false);
  }
  if (GorrilaNemDoGun* gun = bossGun.Get())
    gun->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

}  // namespace nubo
