#pragma once
/// The evil snowman's hand: a snowball is made there, carried with the hand, and thrown.

#include "enemy/boss/boss_gun.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"

namespace nubo {

/// Holds at most one snowball at `firePoint` (a point on the hand's bone) until it is thrown. The
/// balls are the gun's pooled missiles; a thrown one that rises above the room's top is removed.
class EvilSnowmanGun final : public BossGun {
 public:
  void Describe(engine::Fields& fields) override {
    BossGun::Describe(fields);
    fields("firePoint", firePoint);
  }

  /// A ball in the hand, unless one is held already.
  void OnCreate_SnowBall();
  /// The held ball straight ahead of the snowman.
  void OnThow_SnowBall(float camLeft, float camRight, float mapTop);
  /// The held ball at `taget`.
  void OnThow_SnowBall(engine::Vec2 taget, float camLeft, float camRight, float mapTop);
  /// The held ball by the shared aim rule: at the hero, or straight when he is dead or behind.
  void OnThow_Aimed(const NuboControl* nubo, float camLeft, float camRight, float mapTop);
  /// A held ball goes back to the pool unthrown.
  void SetDestroyBullet();

  BossMissile* CurrentBullet() const { return currentBullet.Get(); }

 private:
  void Throw(BossMissile& ball, engine::Vec2 taget, float camLeft, float camRight, float mapTop);

  engine::Ref<engine::BoneFollower> firePoint;
  engine::Ref<BossMissile> currentBullet;
};

}  // namespace nubo
