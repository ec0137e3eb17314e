#pragma once
/// The red dragon: a fire-breathing boss that sprints along its arena and spits fireballs ahead.

#include "enemy/boss/boss_control.h"

namespace engine {
class BoxCollider;
}

namespace nubo {

class RedDragonMove;

/// Once each patrol leg, with the hero ahead within `spaceFire`, it stops and spits one fireball
/// straight ahead, never aimed, then sets off again as it went. It screams where others roar and
/// laughs where they dance, and its steps are silent while it fights. It reports its body box (its
/// place includes the box's offset, and its death switches the box off).
class RedDragonControl : public BossControl {
 public:
  engine::Collider* BodyCollider() const override;
  void OnBegin_Fighting(NuboControl& nubo, CameraFollow* camFollow, float camLeft, float camRight,
                        float lockMoveLeft, float lockMoveRight) override;
  RedDragonMove* DragonMove() const;

 protected:
  void Update_Fighting() override { Update_ArmedAttack(); }
  engine::Routine AnimFire() override;
  /// A scream, a laugh, and the steps sound again for the next walk-in.
  engine::Routine Celebrate() override;
  /// The fire event. The red dragon's fireball leaves even when the fight has just ended.
  virtual void OnFire();

 private:
  mutable engine::Ref<engine::BoxCollider> boxCollider;  // looked up on first use
};

}  // namespace nubo
