#pragma once
/// The gorilla's gong gun: it flings gongs from the gorilla's hand.

#include "enemy/boss/gorrila/gorrila_chieng_bullet.h"
#include "enemy/boss/gorrila/gorrila_gun.h"

namespace nubo {

class NuboControl;

/// Launches gongs, aimed at a point or straight ahead, with a range of `outCameraSpace` beyond the
/// view's sides and the room's top and bottom.
class GorrilaChiengGun final : public GorrilaGun<GorrilaChiengBullet> {
 public:
  /// How far ahead of itself a straight gong aims.
  static constexpr float kStraightReach = 20;

  /// At `taget`.
  void OnFire(engine::Vec2 taget, float camLeft, float camRight, float mapTop, float mapBot);
  /// Straight ahead of the boss.
  void OnFire(float camLeft, float camRight, float mapTop, float mapBot);
  /// By the shared aim rule: straight ahead when the hero is dead or behind the boss, else at him.
  void OnFire_Aimed(const NuboControl* nubo, float camLeft, float camRight, float mapTop, float mapBot);

 private:
  GorrilaChiengBullet* Take();
  void Launch(GorrilaChiengBullet& bullet, engine::Vec2 taget, float camLeft, float camRight, float mapTop,
              float mapBot);
};

}  // namespace nubo
