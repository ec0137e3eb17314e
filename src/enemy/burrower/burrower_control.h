#pragma once
/// The burrower: it warns, pops up out of the ground, and goes down again.

#include <string>

#include "enemy/popup_creep.h"
#include "engine/core/routine.h"

namespace engine {
class Skeleton;
}

namespace nubo {

/// Waits hidden `stayDownTime`, shakes the ground for two seconds, pops up and stays out until
/// `idleTime` from the warning has passed, then goes down. From its warning until it is all the way
/// down it hurts and can be hurt: a stomp, a bullet, a bumped box or a trap kills it.
class BurrowerControl final : public PopupCreep {
 public:
  /// Seconds of warning before it pops up.
  static constexpr float kWarningTime = 2;
  /// Seconds the dead burrower lies still after its die animation.
  static constexpr float kDeadTime = 1;

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  bool IsOut() const override { return isEnable; }
  bool IsIdle() const { return isIdle; }
  engine::Collider* BodyCollider() const override { return nullptr; }
  engine::Skeleton* SkeAnim() const { return skeAnim.Get(); }

 protected:
  void OnDie() override { Run(IE_Die()); }

 private:
  void Update_Cycle();
  void SetAnim_StayDown();
  void SetAnim_Idle();
  engine::Routine IE_Die();

  engine::Ref<engine::Skeleton> skeAnim;
  std::string animIdle = "idle", animWarning = "warning", animUp = "up", animDown = "down",
              animStayDown = "stay-down", animDie = "die";
  float delayActive = 0;   // seconds before the first warning
  float idleTime = 4;      // seconds out, the warning included
  float stayDownTime = 2;  // seconds hidden
  bool isEnable = false;
  bool isIdle = false;
  float timeDelayActive = 0, timeIdle = 0, timeStayDown = 0;
};

}  // namespace nubo
