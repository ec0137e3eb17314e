#pragma once
/// The gun turret: a barrel that fires from up to four points at once.

#include <array>
#include <span>
#include <vector>

#include "enemy/turret_bullet.h"
#include "enemy/turret_control.h"

namespace engine {
class CircleCollider;
}

namespace nubo {

namespace EnemyGun {

/// A way a gun's barrel or one of its fire points looks.
enum class Direct : int { Left = 0, Up = 1, Right = 2, Down = 3 };
inline std::span<const char* const> EnumNames(Direct) {
  static constexpr std::array<const char*, 4> kNames{"Left", "Up", "Right", "Down"};
  return kNames;
}

}  // namespace EnemyGun

class GunControl;

/// A gun turret's bullet: it flies along its fire point's direction.
class GunBullet final : public TurretBullet {
 public:
  void Init(GunControl& gunControl, EnemyGun::Direct direct, float maxDistance);
};

/// Fires on a timer whatever the camera; at the shot, each fire point whose direction is allowed
/// and whose bullet would reach the camera fires one bullet. A point's direction is where it lies
/// from the barrel: left or right first, then below, else up.
class GunControl final : public TurretControl {
 public:
  /// Units within which a point counts as level with the barrel.
  static constexpr float kSameLine = 1e-3f;

  void Describe(engine::Fields& fields) override {
    TurretControl::Describe(fields);
    fields("tfGun", tfGun);
    fields("tfFirePoints", tfFirePoints);
    fields("startDirect", startDirect);
    fields("fireLeft", fireLeft);
    fields("fireUp", fireUp);
    fields("fireRight", fireRight);
    fields("fireDown", fireDown);
  }

  std::vector<engine::Ref<engine::Object>>& TfFirePoints() { return tfFirePoints; }
  /// Its body circle on its own object, looked up on first use.
  engine::CircleCollider* CircleCollider() const;
  engine::Collider* BodyCollider() const override;
  /// Turns the barrel: Left 180 degrees, Up 90, Right 0, Down 270.
  void ChangeDirect(EnemyGun::Direct direct);
  EnemyGun::Direct GetDirect_GunPoint(const engine::Object& point) const;
  void SetFire(EnemyGun::Direct direct, bool on);

 protected:
  void ApplyStartDirect() override { ChangeDirect(startDirect); }
  bool CanFire() const override { return true; }
  void Firing() override;

 private:
  bool CheckFire_GunPoint(const engine::Object& point, EnemyGun::Direct direct) const;

  engine::Ref<engine::Object> tfGun;
  std::vector<engine::Ref<engine::Object>> tfFirePoints;
  EnemyGun::Direct startDirect = EnemyGun::Direct::Up;
  bool fireLeft = true, fireUp = true, fireRight = true, fireDown = true;
  mutable engine::Ref<engine::CircleCollider> circleCollider;
};

}  // namespace nubo
