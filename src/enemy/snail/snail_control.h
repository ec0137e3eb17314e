#pragma once
/// The snail: a walker that a stomp sends into its shell, which a touch then kicks into a slide
/// that knocks out every creep ahead of it.

#include <string>

#include "enemy/patrol_creep.h"
#include "enemy/snail/snail_state.h"

namespace nubo {

class MoveSentinel;

/// Walks and hurts on a side touch. Stomped, it withdraws into its shell (the hero bounces); a still
/// shell hurts nobody and is kicked away from the hero by any touch; a sliding shell spins, turns
/// at walls without a pause, ignores its bounds and ledges, kills the creeps it runs into ahead and
/// hurts the hero only from the front. It comes out after lying still or sliding long enough, when
/// stomped while sliding, or when another creep's attack hits it.
class SnailControl final : public PatrolCreep {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;
  void Update_Move() override;

  nubo::SnailState GetSnailState() const { return snailState; }
  bool IsEnableMove() const { return isEnableMove; }
  bool ChangeSnailState() const { return changeSnailState; }
  float Velocity() const override;

  /// Moves the snail into `target` (a routine: its change animation plays first).
  engine::Routine ChangeState(nubo::SnailState target);
  /// Kicks the still shell away from the hero.
  void SnailProtectSetMove(NuboControl& nubo);

  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override;
  void OnEnemy_Attack(EnemyControl& enemy, int dame) override;
  void OnAttack_Player(NuboControl& nubo) override;
  void OnAttack_Enemy(EnemyControl& enemy) override;

 protected:
  bool CanMove() const override { return isEnableMove; }
  const std::string& AnimIdle() const override;
  const std::string& AnimMove() const override;
  const std::string& AnimDie() const override;

 private:
  void Snail_Protect();
  MoveSentinel* Sentinel() const;
  /// True when `x` lies ahead of the sliding shell.
  bool IsAhead(float x) const;

  engine::Ref<engine::Object> skeRotation;
  std::string animNormalIdle = "idle", animNormalMove = "move", animNormalDie = "die";
  std::string animProtectIdle = "shell-idle", animProtectMove = "shell-move", animProtectDie = "shell-die";
  std::string animToNormal = "to-normal", animToProtect = "to-protect";
  int attackDame = 100;          // passed to what the sliding shell hits
  float protectIdleTime = 5;     // seconds a still shell waits before coming out
  float protectMoveTime = 30;    // seconds a kicked shell slides before coming out
  float velocityNormal = 1;      // units per second
  float velocityProtect = 3;     // units per second
  float rotationProtect = -360;  // degrees per second of the sliding shell (clockwise)
  bool isEnableMove = true;
  nubo::SnailState snailState = nubo::SnailState::Normal;
  float timeProtectIdle = 0, timeProtectMove = 0;
  bool changeSnailState = false;
  bool currentMoveIsBound = false;
};

}  // namespace nubo
