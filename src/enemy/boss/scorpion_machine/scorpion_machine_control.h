#pragma once
/// The scorpion machine: a brass desert scorpion on treads that fires nothing and fights up close.

#include "enemy/boss/boss_control.h"

namespace engine {
class SpriteRenderer;
}

namespace nubo {

class ScorpionMachineSkin;

/// Once each patrol leg, with the hero ahead within `spaceAttack`, it stops. Unless the hero is
/// already in reach in front of it, it marks a point `attackRange1` short of him on the ground,
/// waits, and dashes there in the time of its teleport; it snaps its pincers, dashes again to
/// `attackRange2` short of him if need be, and slams its sting, which shakes the screen. The blows
/// do no harm of their own: only touching the boss hurts.
class ScorpionMachineControl final : public BossControl {
 public:
  /// Seconds of the warning before a dash, and of the pause after a dash or before a blow.
  static constexpr float kWarning = 0.5f;
  static constexpr float kPause = 0.5f;
  /// A blow lands on a hero within this many times its dash range.
  static constexpr float kStrikeReach = 2;

  void Describe(engine::Fields& fields) override;

  /// Turns to the hero and answers the point `attackRange` short of him, on the boss's own level.
  engine::Vec2 Get_AttackPoint(float attackRange);
  /// Facing the hero and no farther from him than `attackRange`, measured straight.
  bool CheckAttack(float attackRange) const;
  ScorpionMachineSkin* GetScorpionMachineSkin() const;
  engine::SpriteRenderer* WarningRender() const { return warningRender.Get(); }
  float AttackRange1() const { return attackRange1; }
  float AttackRange2() const { return attackRange2; }

 protected:
  void Start() override;
  void Update_Fighting() override { Update_ArmedAttack(); }
  float AttackRange() const override { return spaceAttack; }
  engine::Routine AnimFire() override;
  /// A won fight is celebrated with the triumph alone.
  engine::Routine Celebrate() override;

 private:
  /// Marks `target`, warns, dashes there in the teleport's time and pauses.
  engine::Routine DashTo(engine::Vec2 target);
  /// Shows the marker at `target`, or hides it.
  void ShowWarning(bool shown, engine::Vec2 target = {});

  engine::Ref<engine::SpriteRenderer> warningRender;
  float spaceAttack = 4;      // units ahead within which an armed attack starts
  float attackRange1 = 1.6f;  // reach of the pincers, and how far short of the hero the first dash ends
  float attackRange2 = 2;     // the same for the sting
  float delayAttack = 0.4f;   // seconds after the pincers
};

}  // namespace nubo
