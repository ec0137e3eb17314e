/*
 * Carries a bullet from launch to burst, moving it by position each frame rather than by physics
 * forces. Begin records the start point and sets isEnable, which Update, the trigger and
 * SetDestroy all require. Range, hero or ground ends the flight through SetDestroy, and the Burst
 * routine then hides the sprite, plays the effect and destroys the object.
 */
#include "enemy/turret_bullet.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemy_control.h"
#include "gameplay/find_on_contact.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void TurretBullet::Describe(engine::Fields& fields) {
  fields("bulletRender", bulletRender);
  fields("effectExplosion", effectExplosion);
  fields("clipExplosion", clipExplosion);
  fields("velocity", velocity);
}

engine::CircleCollider* TurretBullet::CircleCollider() const {
  if (!circleCollider) circleCollider = Find<engine::CircleCollider>();
  return circleCollider.Get();
}

// The bullet must already stand at its muzzle, since the range is measured from its position now.
// A longer direction vector would raise the speed above velocity.
void TurretBullet::Begin(EnemyControl& shooter, engine::Collider* ownerBody, engine::Vec2 direction,
                         float range) {
  owner = &shooter;
  maxDistance = range;
  if (engine::CircleCollider* collider = CircleCollider(); collider && ownerBody)
    GetEngine().Physics().IgnoreCollision(*collider, *ownerBody);
  originPosition = GetObject().Position();
  currentVelocity = direction * velocity;
  isEnable = true;
  GetObject().SetActive(true);
}

void TurretBullet::Update() {
  if (!isEnable) return;
  GetObject().SetPosition(GetObject().Position() + currentVelocity * GetEngine().GetTime().deltaTime);
  // Checked after the move, so it may overshoot by up to one step. At 5 units per second, a range
  // of 10 lasts about 2 seconds.
  if (engine::Vec2::Distance(GetObject().Position(), originPosition) > maxDistance) SetDestroy();
}

void TurretBullet::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  if (NuboControl* nubo = FindOnContact<NuboControl>(other)) {
    // A dead or mega hero neither takes the hit nor stops the bullet.
    if (nubo->IsDie() || nubo->IsMega()) return;
    nubo->OnEnemy_Attack(owner.Get());
    SetDestroy();
    return;
  }
  if (FindOnContact<IGround>(other)) SetDestroy();
}

void TurretBullet::SetDestroy() {
  if (!isEnable) return;
  // Cleared before the routine starts, so a second contact cannot start another burst.
  isEnable = false;
  Run(Burst());
}

engine::Routine TurretBullet::Burst() {
  if (bulletRender) bulletRender->GetObject().SetActive(false);
  // Without an effect the bullet goes at once, and silently.
  if (!effectExplosion) {
    GetObject().Destroy();
    co_return;
  }
  effectExplosion->GetObject().SetActive(true);
  effectExplosion->Play();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipExplosion, 1);
  while (effectExplosion && effectExplosion->IsPlaying()) co_await engine::NextFrame();
  // The effect is checked again because it may have gone while the routine waited between frames.
  if (effectExplosion) effectExplosion->GetObject().SetActive(false);
  GetObject().Destroy();
}

}  // namespace nubo
