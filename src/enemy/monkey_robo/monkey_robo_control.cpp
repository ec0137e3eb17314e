/*
 * Gives a stomp and a side touch the same outcome: the base class's hit on the hero, then the
 * robot's own death, which hides the skeleton, plays the explosion and destroys the object when
 * the effect ends.
 */
#include "enemy/monkey_robo/monkey_robo_control.h"

#include "engine/anim/skeleton.h"
#include "engine/render/particle_system.h"

namespace nubo {

void MonkeyRoboControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("effectExplosion", effectExplosion);
}

void MonkeyRoboControl::OnPlayer_Attack(NuboControl& nubo, AttackEnemyType /*type*/) { HurtAndExplode(nubo); }

void MonkeyRoboControl::OnAttack_Player(NuboControl& nubo) { HurtAndExplode(nubo); }

void MonkeyRoboControl::HurtAndExplode(NuboControl& nubo) {
  // The base is named outright because this class's own OnAttack_Player calls this method, and a
  // virtual call would recurse without end.
  PatrolCreep::OnAttack_Player(nubo);
  SetDie();
}

engine::Routine MonkeyRoboControl::Explode() {
  if (engine::Skeleton* skin = SkeAnim()) skin->GetObject().SetActive(false);
  engine::ParticleSystem* effect = effectExplosion.Get();
  if (!effect) {
    GetObject().Destroy();
    co_return;
  }
  effect->GetObject().SetActive(true);
  effect->Play();
  auto over = [this] { return !effectExplosion || !effectExplosion->IsPlaying(); };
  co_await engine::Until(over);
  GetObject().Destroy();
}

}  // namespace nubo
