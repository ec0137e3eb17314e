#pragma once
/// The patrol of a fighting boss between two limits.

#include <functional>

#include "engine/core/object.h"
#include "gameplay/move.h"

namespace nubo {

class BossControl;

/// Walks to the limit it faces, stands `delayChangeDirect` seconds, turns, stands `delayMove`
/// seconds, and walks back; only while its boss is alive and fighting and the patrol is on. Its
/// facing is the boss's (the sign of the object's horizontal scale).
class BossMove final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("walkVelocity", walkVelocity);
    fields("delayMove", delayMove);
    fields("delayChangeDirect", delayChangeDirect);
  }
  void Update() override { Update_AutoMove(); }
  void FixedUpdate() override { Update_Move(); }

  /// The patrol starts between the limits; `onChangeDirect` is called now and at every turn.
  void OnBegin_Fighting(float lockMoveLeft, float lockMoveRight, std::function<void()> onChangeDirect);
  void SetAutoMove(bool autoMove);
  void Set_Direct(DirectionState direction);
  void Set_Move();
  void Set_Stop();

  BossControl* GetBossControl() const;
  DirectionState Direct() const;
  void SetDirect(DirectionState direction);
  engine::Vec2 Position() const;
  /// Units per second, signed by the facing.
  float Velocity() const { return Direct() == DirectionState::Right ? walkVelocity : -walkVelocity; }
  bool IsMove() const { return isMove; }
  bool IsAutoMove() const { return isAutoMove; }

 private:
  void Update_AutoMove();
  void Update_Move();

  float walkVelocity = 1;          // units per second
  float delayMove = 0.5f;          // seconds standing after a turn
  float delayChangeDirect = 0.5f;  // seconds standing at a limit before turning
  mutable engine::Ref<BossControl> bossControl;
  bool isMove = false;
  bool isAutoMove = false;
  float lockMoveLeft = 0, lockMoveRight = 0;
  // Countdowns in seconds. A lost fight leaves them as they were, and the next fight goes on from
  // there.
  float timeDelayMove = 0, timeDelayChangeDirect = 0;
  std::function<void()> onChangeDirect;
};

}  // namespace nubo
