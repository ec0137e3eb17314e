#pragma once
/// The base of the creeps that hide and come out: nothing touches them while they are hidden.

#include "enemy/creep_control.h"

namespace nubo {

/// A creep that can hurt the hero or be hurt only while it is out of hiding. Every hit hook is the
/// creep base's while the kind says it is out, and does nothing while it is hidden.
class PopupCreep : public CreepControl {
 public:
  /// Out of hiding: harmful and vulnerable.
  virtual bool IsOut() const = 0;

  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override;
  void OnPlayerBullet_Attack(IBullet& bullet) override;
  void OnBox_Attack() override;
  void OnTrap_Attack(ITrap& trap) override;
  void OnEnemy_Attack(EnemyControl& enemy, int dame) override;
  void OnAttack_Player(NuboControl& nubo) override;
  void OnAttack_Enemy(EnemyControl& enemy) override;
};

}  // namespace nubo
