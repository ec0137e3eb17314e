#pragma once
/// The contact trigger of a creep or boss: it tells a stomp, a mega touch, a side touch, a hero
/// bullet and another enemy apart, and calls the matching hook of its enemy.

#include "engine/core/object.h"
#include "gameplay/enemy_control.h"

namespace engine {
class Collider;
}

namespace nubo {

/// Routes every physics step of a contact with its collider to its enemy. A hero falling onto it
/// stomps when his feet and his head are both above the trigger's; anything else of his is a side
/// touch, unless he is mega.
class EnemyTrigger final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("enemy", enemy);
    fields("disableJumpAttack", disableJumpAttack);
  }
  void OnTriggerEnter(engine::Collider& other) override { OnTrigger(other); }
  void OnTriggerStay(engine::Collider& other) override { OnTrigger(other); }

  EnemyControl* Enemy() const { return enemy.Get(); }
  bool DisableJumpAttack() const { return disableJumpAttack; }
  void SetDisableJumpAttack(bool disable) { disableJumpAttack = disable; }
  /// The collider on the trigger's own object, looked up once.
  engine::Collider* Collid2D() const;
  /// The collider's centre in the world.
  engine::Vec2 Position() const;
  /// The collider's height in the world: a box's with its edge radius, a circle's diameter, else 0.
  float Height() const;

 private:
  void OnTrigger(engine::Collider& other);
  bool IsJumpAttack(const NuboControl& nubo) const;

  engine::Ref<EnemyControl> enemy;
  bool disableJumpAttack = false;
  mutable engine::Ref<engine::Collider> collid2D;
  mutable float height = -1;  // unscaled; below 0 until measured
};

}  // namespace nubo
