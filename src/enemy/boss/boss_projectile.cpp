/*
 * Holds the flight state and arithmetic common to boss projectiles, with their hero contact and
 * burst. Launch stores the values and enables the flight, Step advances it, and EndFlight closes
 * it once; the caller decides what follows. HurtHero and Burst are free functions that use none of
 * that state.
 */
#include "enemy/boss/boss_projectile.h"

#include <algorithm>
#include <cmath>

#include "enemy/boss/boss_control.h"
#include "engine/physics/collider.h"
#include "gameplay/hero/nubo_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void BossProjectile::LockAt(engine::Vec2 taget) {
  const engine::Vec2 at = Position();
  // From (0, 0) toward (3, 3) this gives 45 degrees.
  GetObject().SetLocalRotation(std::atan2(taget.y - at.y, taget.x - at.x) * kDegrees);
}

void BossProjectile::Launch(float speed, float acceleration, float left, float right, float top, float bot) {
  velocity = speed;
  velocityAcceleration = acceleration;
  rangeLeft = left;
  rangeRight = right;
  rangeTop = top;
  rangeBot = bot;
  isEnable = true;
}

bool BossProjectile::Step(float dt, float velocityMax) {
  GetObject().Translate({velocity * dt, 0});  // along its own heading
  // Each sign speeds up away from zero: at acceleration 1 and `dt` 0.5, a speed of 2 becomes 2.5
  // and -2 becomes -2.5. The step above used the speed from before this change.
  if (velocity >= 0)
    velocity = std::min(velocity + velocityAcceleration * dt, velocityMax);
  else
    velocity = std::max(-velocityMax, velocity - velocityAcceleration * dt);
  const engine::Vec2 at = Position();
  return at.x < rangeLeft || at.x > rangeRight || at.y > rangeTop || at.y < rangeBot;
}

bool BossProjectile::EndFlight() {
  if (!isEnable) return false;
  isEnable = false;
  return true;
}

HeroContact HurtHero(engine::Collider& other, BossControl* boss) {
  NuboControl* nubo = other.BodyObject().Find<NuboControl>();
  if (!nubo) return HeroContact::None;
  // Passed differs from None so that the caller can stop there and not test the hero's collider as
  // an enemy or ground.
  if (nubo->IsDie() || nubo->IsMega()) return HeroContact::Passed;
  nubo->OnEnemy_Attack(boss);
  return HeroContact::Hurt;
}

engine::Routine Burst(engine::Ref<engine::ParticleSystem> effect, engine::AudioClip clip) {
  // A missing effect means no wait, though the clip is still played.
  if (engine::ParticleSystem* shown = effect.Get()) {
    shown->GetObject().SetActive(true);
    shown->Play();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
  while (effect && effect->IsPlaying()) co_await engine::NextFrame();
  if (engine::ParticleSystem* shown = effect.Get()) shown->GetObject().SetActive(false);
}

}  // namespace nubo
