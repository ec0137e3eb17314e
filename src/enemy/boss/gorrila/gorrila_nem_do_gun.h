#pragma once
/// The gorilla's throw gun: it puts a heavy thing from the pile in the gorilla's hand and throws it.

#include "enemy/boss/gorrila/gorrila_gun.h"
#include "enemy/boss/gorrila/gorrila_nem_do_bullet.h"

namespace nubo {

class NuboControl;

/// Holds at most one thing in the hand (`FirePoint`, a point that follows the hand's bone) from the
/// start of the throw to its release. A thrown thing may leave by the view's sides, `outCameraSpace`
/// beyond them, or by the room's top.
class GorrilaNemDoGun final : public GorrilaGun<GorrilaNemDoBullet> {
 public:
  /// How far ahead of itself a straight throw aims.
  static constexpr float kStraightReach = 20;

  void Describe(engine::Fields& fields) override {
    GorrilaGun::Describe(fields);
    fields("firePoint", firePoint);
  }

  /// A thing into the hand, unless one is held already.
  void OnCreate_Do();
  /// Throws what the hand holds straight ahead of the boss.
  void OnThow_Do(float camLeft, float camRight, float mapTop);
  /// Throws what the hand holds at `taget`.
  void OnThow_Do(engine::Vec2 taget, float camLeft, float camRight, float mapTop);
  /// By the shared aim rule: straight ahead when the hero is dead or behind the boss, else at him.
  void OnThow_Aimed(const NuboControl* nubo, float camLeft, float camRight, float mapTop);
  /// What the hand still holds goes back to the pool.
  void SetDestroyBullet();

  GorrilaNemDoBullet* CurrentBullet() const { return currentBullet.Get(); }

 private:
  engine::Ref<engine::Object> firePoint;  // follows the hand
  engine::Ref<GorrilaNemDoBullet> currentBullet;
};

}  // namespace nubo
