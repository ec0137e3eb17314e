#pragma once
/// The red dragon's patrol: it runs most of each leg and walks the last stretch to the limit.

#include "enemy/boss/boss_move.h"

namespace nubo {

class BossSkin;

namespace RedDragon {
/// The kind of the dragon's current, or last, movement.
enum class MoveType { Walk = 0, Run = 1 };
}  // namespace RedDragon

/// After each turn's pause it runs at `runVelocity` toward the far limit, slows to `walkVelocity`
/// `walkDistance` before it, and stops just past it. Stopped and set off again (an attack, a won
/// fight), it goes on in the gait it had. The intro's walk is a walk.
class RedDragonMove : public BossMove {
 public:
  void Describe(engine::Fields& fields) override {
    BossMove::Describe(fields);
    fields("runVelocity", runVelocity);
    fields("walkDistance", walkDistance);
  }

  void SetAutoMove(bool autoMove) override;
  void Set_Move() override { Set_MoveWalk(); }
  virtual void Set_MoveWalk();
  /// The fast gait of a leg.
  virtual void Set_MoveRun();
  float Velocity() const override;
  RedDragon::MoveType MoveType() const { return moveType; }

 protected:
  void Set_PatrolMove() override { Set_MoveRun(); }
  void Update_Moving() override;
  void SetMoveType(RedDragon::MoveType type) { moveType = type; }
  BossSkin* DragonSkin() const;

 private:
  float runVelocity = 4;   // units per second
  float walkDistance = 2;  // units before the limit where the run turns into a walk
  RedDragon::MoveType moveType = RedDragon::MoveType::Walk;
};

}  // namespace nubo
