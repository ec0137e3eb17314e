#pragma once
/// The ghost: a walker that fades out and back in, and is neither harmful nor harmed unless fully shown.

#include "enemy/patrol_creep.h"

namespace nubo {

class EnemyTrigger;

/// Patrols like any walker while it takes turns being shown and hidden, each for a random time,
/// fading over a second between them. Its trigger goes off below half opacity, and every hit, its
/// own and those on it, counts only while it is fully shown.
class GhostControl final : public PatrolCreep {
 public:
  enum class GhostState : int { Hide = 0, Show = 1 };
  /// Seconds a fade takes.
  static constexpr float kFadeTime = 1;
  /// The opacity at which the trigger switches.
  static constexpr float kTriggerAlpha = 0.5f;
  /// The thin, tall shape the ghost squeezes into as it dies.
  static constexpr engine::Vec2 kDieScale{0.2f, 2};

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  GhostState GetGhostState() const { return ghostState; }
  EnemyTrigger* GetEnemyTrigger() const { return enemyTrigger.Get(); }

  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override;
  void OnPlayerBullet_Attack(IBullet& bullet) override;
  void OnBox_Attack() override;
  void OnTrap_Attack(ITrap& trap) override;
  void OnEnemy_Attack(EnemyControl& enemy, int dame) override;
  void OnAttack_Player(NuboControl& nubo) override;
  void OnAttack_Enemy(EnemyControl& enemy) override;

 protected:
  void OnDie() override { Run(SetAnim_Die()); }

 private:
  bool IsShown() const { return ghostState == GhostState::Show; }
  void SetState_Show();
  void SetState_Hide();
  void Update_State();
  engine::Routine SetAnim_Show(float duration);
  engine::Routine SetAnim_Hide(float duration);
  engine::Routine SetAnim_Die();

  engine::Ref<EnemyTrigger> enemyTrigger;
  float showTimeMin = 3, showTimeMax = 5;  // seconds shown
  float hideTimeMin = 2, hideTimeMax = 3;  // seconds hidden
  GhostState ghostState = GhostState::Show;
  float timeState = 0;  // seconds left of the phase
};

}  // namespace nubo
