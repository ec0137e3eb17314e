/*
 * Puts the same guard before each hit hook: the call goes on to the creep base only while the
 * subclass's IsOut is true, and is otherwise dropped with nothing kept for later. The answer is
 * asked for afresh at every hit.
 */
#include "enemy/popup_creep.h"

namespace nubo {

void PopupCreep::OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) {
  if (IsOut()) CreepControl::OnPlayer_Attack(nubo, type);
}

void PopupCreep::OnPlayerBullet_Attack(IBullet& bullet) {
  if (IsOut()) CreepControl::OnPlayerBullet_Attack(bullet);
}

void PopupCreep::OnBox_Attack() {
  if (IsOut()) CreepControl::OnBox_Attack();
}

void PopupCreep::OnTrap_Attack(ITrap& trap) {
  if (IsOut()) CreepControl::OnTrap_Attack(trap);
}

void PopupCreep::OnEnemy_Attack(EnemyControl& enemy, int dame) {
  if (IsOut()) CreepControl::OnEnemy_Attack(enemy, dame);
}

void PopupCreep::OnAttack_Player(NuboControl& nubo) {
  if (IsOut()) CreepControl::OnAttack_Player(nubo);
}

void PopupCreep::OnAttack_Enemy(EnemyControl& enemy) {
  if (IsOut()) CreepControl::OnAttack_Enemy(enemy);
}

}  // namespace nubo
