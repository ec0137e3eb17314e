#pragma once
/// Walking: runs, jumps by impulse, bounces off stomped creeps, and bumps boxes with the head.

#include <vector>

#include "gameplay/hero/nubo_move_base.h"

namespace nubo {

/// The hero's movement in Mainland rooms.
class NuboMoveWalk final : public NuboMoveBase {
 public:
  /// The body's mass and gravity scale on land.
  static constexpr float kMass = 50, kGravity = 5;
  NuboMoveWalk() : NuboMoveBase(kMass, kGravity) {}
  void Describe(engine::Fields& f) override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& hit) override;

  float Velocity() const override { return moveVelocity; }
  void OnNuboChangeMap_Active() override;
  void OnNuboChangeMap_Deactive() override;
  void OnNubo_Die() override;
  void OnAttackJump_Enemy() override;
  void Set_Jump() override;
  void Set_Jump(engine::Vec2 force, ForceMode mode) override;

  float JumpForce() const { return jumpForce; }
  float JumpAttackForce() const { return jumpAttackForce; }

 protected:
  void SetAnim_Move() override;

 private:
  float moveVelocity = 4;                                    // units per second
  float jumpForce = 900;                                     // newton seconds upward
  float jumpAttackForce = 450;                               // the bounce off a stomped creep
  std::vector<engine::Ref<engine::Object>> groundColliders;  // ground bumped from below this frame
};

}  // namespace nubo
