/*
 * Turns a request to shoot into a missile in flight. Each firing method takes a missile from the
 * spares, places it, and sends it off with the arena's edges widened by `outCameraSpace`. OnFire
 * and OnFire_Aimed differ in how the target is chosen and meet in Launch, while SetFire gives a
 * signed speed in place of a target. Without a boss nothing is fired, since the boss supplies the
 * missile's parent object.
 */
#include "enemy/boss/boss_gun.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_missile.h"
#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

engine::Vec2 BossGun::FirePoint() const {
  const BossControl* boss = bossControl.Get();
  return boss ? boss->FirePoint() : Position();
}

engine::Vec2 BossGun::Aim(const NuboControl* nubo, engine::Vec2 at) const {
  const BossControl* boss = bossControl.Get();
  if (!boss) return at;
  const float x = boss->Position().x;
  const bool right = boss->Direction() == DirectionState::Right;
  // The comparison is strict, so a hero at exactly the boss's x is not behind it.
  const bool behind = nubo && (right ? nubo->Position().x < x : nubo->Position().x > x);
  if (nubo && !nubo->IsDie() && !behind) return nubo->Position();
  // Keeping the missile's own height makes the flight level: leaving (11, 2) with the boss facing
  // right, it aims at (31, 2).
  return {at.x + (right ? kStraightReach : -kStraightReach), at.y};
}

void BossGun::OnFire(float camLeft, float camRight) {
  const BossControl* boss = bossControl.Get();
  if (!boss) return;
  BossMissile* bullet = Pooling_Create(FirePoint(), boss->GetObject().Parent());
  if (bullet) Launch(*bullet, Aim(nullptr, bullet->Position()), camLeft, camRight);
}

void BossGun::OnFire(engine::Vec2 taget, float camLeft, float camRight) {
  const BossControl* boss = bossControl.Get();
  if (!boss) return;
  BossMissile* bullet = Pooling_Create(FirePoint(), boss->GetObject().Parent());
  if (bullet) Launch(*bullet, taget, camLeft, camRight);
}

void BossGun::OnFire_Aimed(const NuboControl* nubo, float camLeft, float camRight) {
  const BossControl* boss = bossControl.Get();
  if (!boss) return;
  BossMissile* bullet = Pooling_Create(FirePoint(), boss->GetObject().Parent());
  if (bullet) Launch(*bullet, Aim(nubo, bullet->Position()), camLeft, camRight);
}

void BossGun::SetFire(engine::Vec2 position, float camLeft, float camRight) {
  const BossControl* boss = bossControl.Get();
  if (!boss) return;
  const float speed = boss->Direction() == DirectionState::Right ? velocity : -velocity;
  BossMissile* bullet = Pooling_Create(position, boss->GetObject().Parent());
  if (!bullet) return;
  bullet->Init(this, speed, velocityAcceleration, camLeft - outCameraSpace, camRight + outCameraSpace);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipFire, 1);
}

BossMissile* BossGun::Pooling_Create(engine::Vec2 firePoint, engine::Object* parent) {
  BossMissile* bullet = trashBullet.Take(GetEngine(), bulletTemplate, parent, firePoint);
  // A spare comes back with its trail hidden by the last burst; this shows it again and keeps the
  // missile disabled until its launch.
  if (bullet) bullet->Init();
  return bullet;
}

void BossGun::Pooling_Destroy(BossMissile& bullet) { trashBullet.Give(bullet, GetObject(), maxPooling); }

void BossGun::Launch(BossMissile& bullet, engine::Vec2 taget, float camLeft, float camRight) {
  // With edges at -5 and 5 and a margin of 2, the missile may fly from -7 to 7.
  bullet.Run(this, taget, velocity, velocityAcceleration, camLeft - outCameraSpace,
             camRight + outCameraSpace);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipFire, 1);
}

}  // namespace nubo
