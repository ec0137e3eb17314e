/*
 * Carries a missile from launch through contact to its burst and back to the gun. The gun readies
 * it with Init, then either Run turns it toward a target or the longer Init leaves its rotation
 * alone. Hits and leaving the range meet in SetDestroy, which plays the burst before the missile
 * is handed back. `isEnable` is the shared switch: while it is false, the missile neither flies
 * nor reacts to contacts.
 */
#include "enemy/boss/boss_missile.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_projectile.h"
#include "enemy/enemy_trigger.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"

namespace nubo {

namespace {
void Show(engine::ParticleSystem* effect, bool on) {
  if (!effect) return;
  effect->GetObject().SetActive(on);
  if (on)
    effect->Play();
  else
    effect->Stop(true);
}
}  // namespace

void BossMissile::Init() {
  isEnable = false;
  Show(explosionEffect.Get(), false);
  Show(missileEffect.Get(), true);
}

void BossMissile::Init(BossGun* gun, float speed, float acceleration, float left, float right) {
  Init();
  Launch(gun, speed, acceleration, left, right);
}

void BossMissile::Run(BossGun* gun, engine::Vec2 taget, float speed, float acceleration, float left,
                      float right) {
  Launch(gun, speed, acceleration, left, right);
  OnLaunch(taget);
}

void BossMissile::Launch(BossGun* gun, float speed, float acceleration, float left, float right) {
  bossGun = gun;
  boss = gun ? gun->Boss() : nullptr;
  // No top is passed, so each launch resets `rangeTop` to infinity. SetRangeTop therefore has to
  // be called after the launch, and a reused missile does not inherit an old top.
  BossProjectile::Launch(speed, acceleration, left, right);
}

void BossMissile::Update_Move() { Fly(GetEngine().GetTime().deltaTime); }

void BossMissile::Fly(float dt) {
  if (isEnable && Step(dt, velocityMax)) SetDestroy();
}

void BossMissile::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  switch (HurtHero(other, boss.Get())) {
    case HeroContact::Passed:
      // A dead or mega hero does not stop the missile, which flies on through him.
      return;
    case HeroContact::Hurt:
      SetDestroy();
      return;
    case HeroContact::None:
      break;
  }
  // Another enemy is met by its contact trigger.
  const EnemyTrigger* trigger = other.GetObject().Find<EnemyTrigger>();
  EnemyControl* enemy = trigger ? trigger->Enemy() : other.BodyObject().Find<EnemyControl>();
  if (enemy && !enemy->IsDie() && enemy != boss.Get()) {
    // With its boss gone the missile still hurts; the victim is then named as its own attacker.
    EnemyControl& attacker = boss ? static_cast<EnemyControl&>(*boss) : *enemy;
    enemy->OnEnemy_Attack(attacker, dame);
    SetDestroy();
    return;
  }
  if (enemy) return;  // its own boss, or one already dead
  if (IsGround(other)) OnGround();
}

void BossMissile::SetDestroy() {
  // EndFlight answers true once per flight, so several contacts at the same moment start a single
  // burst.
  if (EndFlight()) Run(AnimationDestroy());
}

engine::Routine BossMissile::AnimationDestroy() {
  Show(missileEffect.Get(), false);
  co_await Burst(explosionEffect, clipExplosion);
  // The gun is looked up after the burst because it may have disappeared during the wait.
  if (BossGun* gun = bossGun.Get())
    gun->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

}  // namespace nubo
