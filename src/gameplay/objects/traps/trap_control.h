#pragma once
/// The base of the traps: what stays in its trigger is hurt, the hero and enemies alike.

#include "engine/core/object.h"
#include "gameplay/objects/traps/i_trap.h"

namespace engine {
class Collider;
}

namespace nubo {

class EnemyControl;
class MapControl;
class NuboControl;

/// A trap. Every physics step that a collider stays in its trigger, a playing hero is hurt (unless
/// he is mega or protected) and a live creep or boss takes the trap's damage. The kinds differ only
/// in how they move.
class TrapControl : public engine::Component, public ITrap {
 public:
  static constexpr int kAttackDame = 100;

  void Describe(engine::Fields& fields) override { fields("attackDame", attackDame); }
  void OnTriggerEnter(engine::Collider& other) override { OnContact(other); }
  void OnTriggerStay(engine::Collider& other) override { OnContact(other); }

  int AttackDame() const override { return attackDame; }
  MapControl* Map() const { return map.Get(); }
  /// The trap's collider, looked up once.
  engine::Collider* Coll() const;
  /// Called by the room's initialisation: keeps the room, then the kind sets itself up.
  void Init(MapControl& room);

 protected:
  virtual void InitChild() {}
  virtual void OnAttack_Player(NuboControl& nubo);
  virtual void OnAttack_Enemy(EnemyControl& enemy);
  float DeltaTime() const;

 private:
  void OnContact(engine::Collider& other);

  int attackDame = kAttackDame;
  mutable engine::Ref<engine::Collider> coll;
  engine::Ref<MapControl> map;
};

}  // namespace nubo
