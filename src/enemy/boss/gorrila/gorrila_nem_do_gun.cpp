/*
 * Keeps one slot for the thing in the hand: OnCreate_Do() fills it, and a throw or
 * SetDestroyBullet() empties it. A throw with an empty slot or without a boss does nothing, so
 * creation must come first.
 */
#include "enemy/boss/gorrila/gorrila_nem_do_gun.h"

#include "enemy/boss/boss_control.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

void GorrilaNemDoGun::OnCreate_Do() {
  if (currentBullet || !firePoint) return;
  // With the fire point as its parent, it moves with the hand until thrown.
  GorrilaNemDoBullet* bullet = Pooling_Create(firePoint->Position(), firePoint.Get());
  if (!bullet) return;
  bullet->GetObject().SetLocalPosition({0, 0});
  currentBullet = bullet;
}

void GorrilaNemDoGun::OnThow_Do(float camLeft, float camRight, float mapTop) {
  const GorrilaNemDoBullet* held = currentBullet.Get();
  if (!held || !Boss()) return;
  const engine::Vec2 at = held->Position();
  const float reach = Boss()->Direction() == DirectionState::Right ? kStraightReach : -kStraightReach;
  OnThow_Do({at.x + reach, at.y}, camLeft, camRight, mapTop);
}

void GorrilaNemDoGun::OnThow_Do(engine::Vec2 taget, float camLeft, float camRight, float mapTop) {
  GorrilaNemDoBullet* held = currentBullet.Get();
  const BossControl* boss = Boss();
  if (!held || !boss) return;
  engine::Object& object = held->GetObject();
  // It leaves the hand before it flies, or the hand's motion would still carry it along.
  object.SetParent(boss->GetObject().Parent());
  object.SetLocalScale({1, 1});
  held->Run(this, taget, velocity, velocityAcceleration, camLeft - outCameraSpace, camRight + outCameraSpace,
            mapTop);
  // Emptied at once, so the next thing can be created while this one flies, and SetDestroyBullet()
  // cannot pool one in flight.
  currentBullet.Reset();
  PlayFire();
}

void GorrilaNemDoGun::OnThow_Aimed(const NuboControl* nubo, float camLeft, float camRight, float mapTop) {
  const BossControl* boss = Boss();
  if (!boss) return;
  if (!nubo || nubo->IsDie() || boss->DistanceAhead(*nubo) < 0)
    OnThow_Do(camLeft, camRight, mapTop);
  else
    OnThow_Do(nubo->Position(), camLeft, camRight, mapTop);
}

void GorrilaNemDoGun::SetDestroyBullet() {
  if (GorrilaNemDoBullet* held = currentBullet.Get()) Pooling_Destroy(*held);
  currentBullet.Reset();
}

}  // namespace nubo
