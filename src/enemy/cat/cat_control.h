#pragma once
/// The cat: a walker that lunges at a hero ahead of it.

#include <string>

#include "enemy/patrol_creep.h"

namespace nubo {

/// Patrols like any walker, but when the hero is near and in front of it, it crouches and springs
/// forward a fixed length, through walls and over ledges, then rests before it may spring again.
class CatControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;
  /// Seconds the cat lies still after its die animation before it falls.
  static constexpr float kDieRest = 0.5f;
  /// Seconds of crouch at the start of the lunge animation, before the cat moves.
  static constexpr float kCrouchTime = 0.1f;
  /// Seconds the cat stands after a lunge before it walks again.
  static constexpr float kLandTime = 0.5f;

  CatControl() : PatrolCreep({.speed = kDieSpeed, .rest = kDieRest}) {}

  void Describe(engine::Fields& fields) override;
  void Update_Move() override;

  bool IsAttack() const { return isAttack; }
  float TimeDelayAttack() const { return timeDelayAttack; }
  float AttackSpace() const { return attackSpace; }
  float AttackDelta() const { return attackDelta; }

 private:
  /// Within reach and in front: strictly ahead of the cat in the way it faces.
  bool SeesHero() const;
  /// The lunge animation's length, or 0 for a dead cat.
  float SetAnim_Attack();
  engine::Routine IE_Attack(float duration);

  std::string animAttack = "attack";
  float attackSpace = 3;  // units: the reach that starts a lunge, and the lunge's base length
  float attackDelta = 1;  // units added to the lunge's length
  float attackDelay = 2;  // seconds after a lunge before the next
  bool isAttack = false;
  float timeDelayAttack = 0;  // seconds left of the cooldown
};

}  // namespace nubo
