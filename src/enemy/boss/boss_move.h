#pragma once
/// The patrol of a fighting boss between two limits.

#include <functional>

#include "engine/core/object.h"
#include "gameplay/move.h"

namespace nubo {

class BossControl;

/// Walks to the limit it faces, stands `delayChangeDirect` seconds, turns, stands `delayMove`
/// seconds, and walks back; only while its boss is alive and fighting and the patrol is on. Its
/// facing is the boss's (the sign of the object's horizontal scale). A boss that sets off on each
/// leg in a gait of its own overrides the hooks below.
class BossMove : public engine::Component {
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
  /// Patrol on (the boss sets off again) or off (it stops).
  virtual void SetAutoMove(bool autoMove);
  void Set_Direct(DirectionState direction);
  /// Walks on (the intro's walk and the charges use it too).
  virtual void Set_Move();
  virtual void Set_Stop();

  BossControl* GetBossControl() const;
  DirectionState Direct() const;
  void SetDirect(DirectionState direction);
  engine::Vec2 Position() const;
  /// Units per second, signed by the facing.
  virtual float Velocity() const { return Direct() == DirectionState::Right ? walkVelocity : -walkVelocity; }
  bool IsMove() const { return isMove; }
  bool IsAutoMove() const { return isAutoMove; }
  float LockMoveLeft() const { return lockMoveLeft; }
  float LockMoveRight() const { return lockMoveRight; }

 protected:
  /// Sets off on a patrol leg once the pause after a turn is over.
  virtual void Set_PatrolMove() { Set_Move(); }
  /// Each frame the patrol moves, before the test of the limit.
  virtual void Update_Moving() {}
  void SetIsMove(bool move) { isMove = move; }
  void SetIsAutoMove(bool autoMove) { isAutoMove = autoMove; }
  float WalkVelocity() const { return walkVelocity; }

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
