#pragma once
/// The volcano golem's fireball.

#include "enemy/boss/boss_missile.h"

namespace engine {
class Rigidbody;
}

namespace nubo {

/// Rolls along the golem's facing under its body's gravity, ever faster and without a cap, and
/// bounces on every piece of ground it touches. It meets the hero and other enemies, and bursts,
/// as the boss missile does.
class VocalnoGolemBullet final : public BossMissile {
 public:
  void FixedUpdate() override;

  engine::Rigidbody* Rigi() const;

 protected:
  /// The speed and its growth take the boss's facing; the target is not used.
  void OnLaunch(engine::Vec2 taget) override;
  /// Each frame; each physics step rolls it once more.
  void Update_Move() override;
  void OnGround() override { OnCollision_Bounciness(); }

 private:
  /// The horizontal speed grows by `dt` seconds and is imposed; the fall is left to gravity and the
  /// bounces.
  void Roll(float dt);
  void OnCollision_Bounciness();

  float bounciness = 0;  // upward impulse at each bounce
  mutable engine::Ref<engine::Rigidbody> rigi;
};

}  // namespace nubo
