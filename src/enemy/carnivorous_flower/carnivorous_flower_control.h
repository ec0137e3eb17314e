#pragma once
/// The carnivorous flowers: one rises from its hiding place and sinks back, the other hangs down
/// and goes back up.

#include <string>

#include "enemy/popup_creep.h"
#include "engine/core/routine.h"

namespace engine {
class Skeleton;
}

namespace nubo {

/// Travels `moveHeight` out of its hiding place, stays out `activeTime`, travels back and stays
/// hidden `deactiveTime`, again and again. While out it bites whatever touches it, a hero landing on
/// it too; only a mega hero, a bullet, a trap or another enemy's attack kills it, and a bumped box
/// does nothing to it.
class CarnivorousFlowerControl : public PopupCreep {
 public:
  /// How much faster a dead flower sinks home than it travels.
  static constexpr float kDieSpeed = 3;

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  bool IsOut() const override { return isEnable; }
  bool IsMoveUp() const { return isMoveUp; }
  engine::Collider* BodyCollider() const override { return nullptr; }
  /// Where its skeleton is.
  engine::Vec2 Position() const override;
  engine::Skeleton* SkeAnim() const { return skeAnim.Get(); }
  engine::Vec2 StartPosition() const { return startPosition; }
  engine::Vec2 TagetPosition() const { return tagetPosition; }

  /// A stomp bites the hero like a side touch.
  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override;
  void OnBox_Attack() override {}

 protected:
  /// +1 when the flower comes out upward, -1 downward.
  virtual float OutSign() const { return 1; }
  void OnDie() override { Run(IE_Die()); }

 private:
  /// Closer than this (units) is there: a world position read back may differ in the last bit.
  static constexpr float kArrived = 1e-4f;
  bool IsAt(engine::Vec2 point) const;
  /// Moves at most `step` units toward `point`; true when it lands there.
  bool StepTowards(engine::Vec2 point, float step);
  void Update_Cycle();
  engine::Routine IE_Die();

  engine::Ref<engine::Skeleton> skeAnim;
  std::string animIdle = "idle";
  float moveHeight = 5;    // units
  float delayActive = 0;   // seconds before the first cycle
  float activeTime = 2;    // seconds fully out
  float deactiveTime = 3;  // seconds hidden
  float velocity = 1;      // units per second
  engine::Vec2 startPosition, tagetPosition;
  float timeDelayActive = 0, timeDelay = 0;
  bool isEnable = false;
  bool isMoveUp = false;
};

/// The flower that hangs from above: it comes down out of its hiding place and goes back up.
class CarnivorousFlowerDownControl final : public CarnivorousFlowerControl {
 protected:
  float OutSign() const override { return -1; }
};

}  // namespace nubo
