#pragma once
/// A patrolling creep that a stomp cannot hurt.

#include "enemy/patrol_creep.h"

namespace nubo {

/// Landing on it hurts the hero as touching its side does, and the creep lives on; a mega hero, a
/// bullet, a box, a trap or a shell still kill it.
class StompProofCreep : public PatrolCreep {
 public:
  using PatrolCreep::PatrolCreep;

  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override {
    if (type == AttackEnemyType::JumpAttack)
      OnAttack_Player(nubo);
    else
      PatrolCreep::OnPlayer_Attack(nubo, type);
  }
};

}  // namespace nubo
