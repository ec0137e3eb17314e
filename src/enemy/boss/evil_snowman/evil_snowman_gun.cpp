/*
 * Carries one snowball from the pool to the hand and from the hand into flight. `currentBullet` is
 * set only while a ball is held, so the throws and `SetDestroyBullet` do nothing with an empty
 * hand. The three ways to throw differ only in how they choose the target, and all end in `Throw`.
 */
#include "enemy/boss/evil_snowman/evil_snowman_gun.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_missile.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace nubo {

void EvilSnowmanGun::OnCreate_SnowBall() {
  // A second ball would overwrite the reference and leave the first one hanging on the hand.
  if (currentBullet) return;
  engine::BoneFollower* hand = firePoint.Get();
  if (!hand) {
    GetEngine().Log().Error("The snowman's gun has no hand to make a snowball in");
    return;
  }
  hand->Follow();  // where the bone is now, not where it was last frame
  currentBullet = Pooling_Create(hand->Position(), &hand->GetObject());
}

void EvilSnowmanGun::OnThow_SnowBall(float camLeft, float camRight, float mapTop) {
  // Passing no hero to the shared aim rule gives the straight throw.
  if (BossMissile* ball = currentBullet.Get())
    Throw(*ball, Aim(nullptr, ball->Position()), camLeft, camRight, mapTop);
}

void EvilSnowmanGun::OnThow_SnowBall(engine::Vec2 taget, float camLeft, float camRight, float mapTop) {
  if (BossMissile* ball = currentBullet.Get()) Throw(*ball, taget, camLeft, camRight, mapTop);
}

void EvilSnowmanGun::OnThow_Aimed(const NuboControl* nubo, float camLeft, float camRight, float mapTop) {
  if (BossMissile* ball = currentBullet.Get())
    Throw(*ball, Aim(nubo, ball->Position()), camLeft, camRight, mapTop);
}

void EvilSnowmanGun::Throw(BossMissile& ball, engine::Vec2 taget, float camLeft, float camRight,
                           float mapTop) {
  const BossControl* boss = Boss();
  // Taken off the hand before the launch, or the ball would go on moving with the arm. The scale
  // is then set to 1, whatever it was in the hand.
  ball.GetObject().SetParent(boss ? boss->GetObject().Parent() : nullptr);  // where it is in the world
  ball.GetObject().SetLocalScale({1, 1});
  currentBullet.Reset();
  Launch(ball, taget, camLeft, camRight);
  ball.SetRangeTop(mapTop);
}

void EvilSnowmanGun::SetDestroyBullet() {
  BossMissile* ball = currentBullet.Get();
  // The reference is dropped before the ball goes back, so the gun does not hold on to a ball the
  // pool may hand out again.
  currentBullet.Reset();
  if (ball) Pooling_Destroy(*ball);
}

}  // namespace nubo
