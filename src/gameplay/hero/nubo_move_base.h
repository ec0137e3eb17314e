#pragma once
/// What the walking and swimming models share: facing, running, stopping, the input gate and death.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/hero/i_nubo_move.h"

namespace engine {
class Rigidbody;
}

namespace nubo {

class NuboControl;
class NuboPropeties;
class SkinControl;

/// The base of the hero's two movement models; only the model of the current room is enabled.
class NuboMoveBase : public engine::Component, public INuboMove {
 public:
  void Describe(engine::Fields& f) override;

  bool IsEnableInput() const override;
  DirectionState Direct() const override;
  MoveState Moving() const override { return move; }
  JumpState Jumping() const override { return jump; }
  void OnNubo_Die() override;
  void Set_Direct(DirectionState direction) override;
  void Set_Moving() override;
  void Set_Stop() override;
  void OnInput_Direction(DirectionState direction) override;
  void OnInput_MoveStart() override;
  void OnInput_MoveStop() override;
  void OnInput_Jump() override;

  bool ModelInput() const { return isEnableInput; }
  float RigiMass() const { return rigiMass; }
  float RigiGravity() const { return rigiGravity; }
  float RigiLinear() const { return rigiLinear; }

 protected:
  /// Each model starts with its own body values, until the tuning values of a room replace them.
  NuboMoveBase(float mass, float gravity) : rigiMass(mass), rigiGravity(gravity) {}
  NuboControl* Nubo() const;
  NuboPropeties* Propeties() const;
  engine::Rigidbody* Body() const;
  SkinControl* Skin() const;
  bool IsDie() const;
  /// Runs the model with the room's physics values on the hero's body, or stops it.
  void Activate(bool on, float mass, float gravity, float linear);
  void SetVelocityY(float vy);
  void ApplyForce(engine::Vec2 force, ForceMode mode);
  /// Off the ground by `force`, from no vertical speed.
  void Leap(engine::Vec2 force, ForceMode mode);
  /// Back on the ground: still unless moving, and the moving or the idle animation.
  void Land(engine::Rigidbody& body);
  void PlayJumpSound() const;
  /// The animation of moving on the ground: running, or walking on the sea bed.
  virtual void SetAnim_Move() = 0;

  engine::AudioClip clipJump;
  bool isEnableInput = true;
  float rigiMass, rigiGravity, rigiLinear = 0;
  MoveState move = MoveState::None;
  JumpState jump = JumpState::None;
};

}  // namespace nubo
