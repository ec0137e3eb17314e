#pragma once
/// The hero's two movement models, walking and swimming, as their users see them.

#include "engine/core/math.h"
#include "gameplay/move.h"

namespace nubo {

/// Follows the vertical velocity: rising after a jump or stroke, or falling and sinking.
enum class JumpState { None = 0, Jumping = 1, Droping = 2 };

/// How `Set_Jump(force, mode)` applies its force.
enum class ForceMode { Force = 0, Impulse = 1 };
inline std::span<const char* const> EnumNames(ForceMode) {
  static constexpr std::array<const char*, 2> kNames{"Force", "Impulse"};
  return kNames;
}

/// A movement model of the hero. The touch input, scripted walks, springs, pipes, the enemy trigger
/// and the guns use it; only the model of the current room runs.
class INuboMove {
 public:
  virtual ~INuboMove() = default;
  /// The hero plays, his input is on and the model's own input is on.
  virtual bool IsEnableInput() const = 0;
  /// The current run speed, units per second.
  virtual float Velocity() const = 0;
  virtual DirectionState Direct() const = 0;
  virtual MoveState Moving() const = 0;
  virtual JumpState Jumping() const = 0;
  virtual void OnNuboChangeMap_Active() = 0;
  virtual void OnNuboChangeMap_Deactive() = 0;
  virtual void OnNubo_Die() = 0;
  /// The bounce after a stomp.
  virtual void OnAttackJump_Enemy() = 0;
  virtual void Set_Direct(DirectionState direction) = 0;
  virtual void Set_Moving() = 0;
  virtual void Set_Stop() = 0;
  virtual void Set_Jump() = 0;
  /// A launch from outside (springs): `force` upward, as an impulse or a force for one step.
  virtual void Set_Jump(engine::Vec2 force, ForceMode mode) = 0;
  virtual void OnInput_Direction(DirectionState direction) = 0;
  virtual void OnInput_MoveStart() = 0;
  virtual void OnInput_MoveStop() = 0;
  virtual void OnInput_Jump() = 0;
};

}  // namespace nubo
