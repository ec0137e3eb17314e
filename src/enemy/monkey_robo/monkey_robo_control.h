#pragma once
/// The monkey robot: a clockwork walker that blows up at any touch of the hero, hurting him.

#include "enemy/patrol_creep.h"

namespace engine {
class ParticleSystem;
}

namespace nubo {

/// Patrols like any walker. A stomp, a mega touch or a side touch all hurt the hero (mega does not
/// shield him) and blow the robot up; bullets, boxes, traps and other creeps blow it up harmlessly.
class MonkeyRoboControl final : public PatrolCreep {
 public:
  void Describe(engine::Fields& fields) override;
  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override;
  void OnAttack_Player(NuboControl& nubo) override;

 protected:
  void OnDie() override { Run(Explode()); }

 private:
  void HurtAndExplode(NuboControl& nubo);
  engine::Routine Explode();

  engine::Ref<engine::ParticleSystem> effectExplosion;
};

}  // namespace nubo
