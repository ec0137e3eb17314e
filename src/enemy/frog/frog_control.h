#pragma once
/// The frog: a walker that travels only in hops, each launched by an event of its hop animation.

#include <string>

#include "enemy/patrol_creep.h"

namespace engine {
struct SkeletonEvent;
}

namespace nubo {

namespace EnemyFrog {
/// Where the frog is in its hop.
enum class JumpState : int { None = 0, Jump = 1, Drop = 2 };
}  // namespace EnemyFrog

/// Sits a while, crouches into its hop animation, and leaps when the animation's hop event fires.
/// It moves along its patrol only while in the air, and sits again once it has landed.
class FrogControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;
  /// Seconds before the first hop: almost at once.
  static constexpr float kFirstHopDelay = 0.01f;

  FrogControl() : PatrolCreep({.speed = kDieSpeed}) {}

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update_Move() override;

  EnemyFrog::JumpState GetJumpState() const { return jumpState; }
  float TimeDelayJump() const { return timeDelayJump; }

 private:
  /// The hop animation, once, unless the frog is dead.
  void SetAnim_Hop();
  void OnAnimEvent(const engine::SkeletonEvent& event);

  std::string eventJump = "hop";
  float delayJump = 1;           // seconds sitting between hops
  engine::Vec2 jumpForce{0, 1};  // newton seconds
  EnemyFrog::JumpState jumpState = EnemyFrog::JumpState::None;
  float timeDelayJump = 0;  // seconds left of the sit
};

}  // namespace nubo
