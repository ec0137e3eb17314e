#pragma once
/// The thunder dragon's patrol: it takes off and flies most of each leg, and lands to walk the last
/// stretch to the limit.

#include "enemy/boss/reddragon/red_dragon_move.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

/// The red dragon's patrol with wings: where that one runs, this one rises on the spot for the
/// take-off's length and then flies at `runVelocity` (its `MoveType` Run is the flight). While it
/// takes off and flies its body is held at its height, the rise being the animation's alone; when it
/// walks or stands, only its rotation is held.
class ThunderDragonMove final : public RedDragonMove {
 public:
  /// Rotation held, and in flight the height too.
  static constexpr int kGrounded = engine::kFreezeRotation;
  static constexpr int kAloft = engine::kFreezeRotation | engine::kFreezePositionY;

  void Set_MoveRun() override { Set_MoveFly(); }
  void Set_MoveFly();
  void Set_MoveWalk() override;
  /// Always lands and idles, moving or not.
  void Set_Stop() override;
  engine::Rigidbody* Rigi2D() const;

 private:
  engine::Routine Animation_Fly();
  void SetConstraints(int constraints);

  mutable engine::Ref<engine::Rigidbody> rigi2D;
  engine::RoutineId flying{};
};

}  // namespace nubo
