#pragma once
/// The cannon: fires a bullet to one side when the room camera is near enough.

#include "enemy/turret_bullet.h"
#include "enemy/turret_control.h"

namespace engine {
class BoxCollider;
}

namespace nubo {

class CannonControl;

/// A cannon's bullet: it flies sideways, the way the cannon faced when it fired.
class CannonBullet final : public TurretBullet {
 public:
  void Init(CannonControl& cannon, DirectionState direction, float maxDistance);
};

/// Faces `startDirect` and fires from its muzzle, only while the room camera is within reach.
class CannonControl final : public TurretControl {
 public:
  void Describe(engine::Fields& fields) override {
    TurretControl::Describe(fields);
    fields("tfFirePoint", tfFirePoint);
    fields("startDirect", startDirect);
  }

  engine::Object* TfFirePoint() const { return tfFirePoint.Get(); }
  /// Its body box on its own object, looked up on first use.
  engine::BoxCollider* BoxCollider() const;
  engine::Collider* BodyCollider() const override;

 protected:
  void ApplyStartDirect() override { SetDirection(startDirect); }
  bool CanFire() const override;
  void Firing() override;

 private:
  engine::Vec2 Muzzle() const;

  engine::Ref<engine::Object> tfFirePoint;
  DirectionState startDirect = DirectionState::Left;
  mutable engine::Ref<engine::BoxCollider> boxCollider;
};

}  // namespace nubo
