#include "enemy/boss/boss_projectile.h"

#include <algorithm>
#include <cmath>

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_missile.h"
#include "engine/physics/collider.h"
#include "gameplay/hero/nubo_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void AimAt(engine::Object& projectile, engine::Vec2 taget) {
  const engine::Vec2 at = projectile.Position();
  projectile.SetLocalRotation(std::atan2(taget.y - at.y, taget.x - at.x) * BossMissile::kDegrees);
}

float FlightStep(engine::Object& projectile, float velocity, float velocityAcceleration, float velocityMax,
                 float dt) {
  projectile.Translate({velocity * dt, 0});  // along its own heading
  if (velocity >= 0) return std::min(velocity + velocityAcceleration * dt, velocityMax);
  return std::max(-velocityMax, velocity - velocityAcceleration * dt);
}

HeroContact HurtHero(engine::Collider& other, BossControl* boss) {
  NuboControl* nubo = other.BodyObject().Find<NuboControl>();
  if (!nubo) return HeroContact::None;
  if (nubo->IsDie() || nubo->IsMega()) return HeroContact::Passed;
  nubo->OnEnemy_Attack(boss);
  return HeroContact::Hurt;
}

engine::Routine Burst(engine::Ref<engine::ParticleSystem> effect, engine::AudioClip clip) {
  if (engine::ParticleSystem* shown = effect.Get()) {
    shown->GetObject().SetActive(true);
    shown->Play();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
  while (effect && effect->IsPlaying()) co_await engine::NextFrame();
  if (engine::ParticleSystem* shown = effect.Get()) shown->GetObject().SetActive(false);
}

}  // namespace nubo
