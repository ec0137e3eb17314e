#pragma once
/// Swimming: walks slowly on the bottom, swims faster, rises by strokes a little apart.

#include "gameplay/hero/nubo_move_base.h"

namespace nubo {

/// The hero's movement in Profound rooms.
class NuboMoveSwim final : public NuboMoveBase {
 public:
  /// The body's mass and gravity scale under water.
  static constexpr float kMass = 40, kGravity = 0.5f;
  NuboMoveSwim() : NuboMoveBase(kMass, kGravity) {}
  void Describe(engine::Fields& f) override;
  void Update() override;

  /// Swimming speed while off the bottom, walking speed on it.
  float Velocity() const override { return jump != JumpState::None ? moveVelocitySwim : moveVelocityWalk; }
  void OnNuboChangeMap_Active() override;
  void OnNuboChangeMap_Deactive() override;
  void OnAttackJump_Enemy() override {}
  void Set_Jump() override;
  void Set_Jump(engine::Vec2 force, ForceMode mode) override;

  float JumpForce() const { return jumpForce; }

 protected:
  void SetAnim_Move() override;

 private:
  void Stroke(engine::Vec2 force, ForceMode mode);

  engine::Ref<engine::Object> effectSwim;  // the bubbles
  float delayJump = 0.2f;                  // seconds between strokes
  float moveVelocityWalk = 1.5f;           // units per second on the bottom
  float moveVelocitySwim = 3;              // units per second swimming
  float jumpForce = 150;                   // newton seconds a stroke
  float timDelayJump = 0;                  // seconds until the next stroke
};

}  // namespace nubo
