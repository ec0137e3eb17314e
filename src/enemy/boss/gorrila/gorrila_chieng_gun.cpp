/*
 * Each shot takes a gong from the pool at the boss's fire point, settles on a target and goes
 * through one launch step that adds the range margin and plays the sound. The aimed entry picks
 * between the two plain ones by the hero's state and place. With no boss or no gong to take,
 * nothing is launched.
 */
#include "enemy/boss/gorrila/gorrila_chieng_gun.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_skin.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

GorrilaChiengBullet* GorrilaChiengGun::Take() {
  const BossControl* boss = Boss();
  if (!boss) return nullptr;
  const BossSkin* skin = boss->Skin();
  return Pooling_Create(skin ? skin->FirePoint() : boss->Position(), boss->GetObject().Parent());
}

void GorrilaChiengGun::OnFire(engine::Vec2 taget, float camLeft, float camRight, float mapTop, float mapBot) {
  if (GorrilaChiengBullet* bullet = Take()) Launch(*bullet, taget, camLeft, camRight, mapTop, mapBot);
}

void GorrilaChiengGun::OnFire(float camLeft, float camRight, float mapTop, float mapBot) {
  GorrilaChiengBullet* bullet = Take();
  if (!bullet) return;
  const engine::Vec2 at = bullet->Position();
  // Take() answers null without a boss, so Boss() needs no check here. A gong at x 5 with the boss
  // facing left aims at x -15, level with itself.
  const float reach = Boss()->Direction() == DirectionState::Right ? kStraightReach : -kStraightReach;
  Launch(*bullet, {at.x + reach, at.y}, camLeft, camRight, mapTop, mapBot);
}

void GorrilaChiengGun::OnFire_Aimed(const NuboControl* nubo, float camLeft, float camRight, float mapTop,
                                    float mapBot) {
  const BossControl* boss = Boss();
  if (!boss) return;
  if (!nubo || nubo->IsDie() || boss->DistanceAhead(*nubo) < 0)
    OnFire(camLeft, camRight, mapTop, mapBot);
  else
    OnFire(nubo->Position(), camLeft, camRight, mapTop, mapBot);
}

void GorrilaChiengGun::Launch(GorrilaChiengBullet& bullet, engine::Vec2 taget, float camLeft, float camRight,
                              float mapTop, float mapBot) {
  // A view from 0 to 16 with a margin of 2 gives a range from -2 to 18.
  bullet.Run(this, taget, velocity, velocityAcceleration, camLeft - outCameraSpace, camRight + outCameraSpace,
             mapTop + outCameraSpace, mapBot - outCameraSpace);
  PlayFire();
}

}  // namespace nubo
