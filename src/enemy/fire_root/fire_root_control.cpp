/*
 * Swaps a cold spell for a burn and back with two timers, and turns a stomp during the burn into
 * harm for the hero. At most one timer is above zero, so a positive timeFire alone means burning.
 * Start has to draw the first cold spell, because Update_Fire does nothing while both timers are
 * zero.
 */
#include "enemy/fire_root/fire_root_control.h"

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"

namespace nubo {

void FireRootControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("animFire", animFire);
  fields("minDelayFire", minDelayFire);
  fields("maxDelayFire", maxDelayFire);
  fields("minFire", minFire);
  fields("maxFire", maxFire);
}

void FireRootControl::Start() {
  PatrolCreep::Start();
  timeDelayFire = GetEngine().GameRandom().Range(minDelayFire, maxDelayFire);
}

void FireRootControl::Update_Fire() {
  const float dt = GetEngine().GetTime().fixedDeltaTime;
  if (timeDelayFire > 0) {
    timeDelayFire -= dt;
    if (timeDelayFire > 0) return;
    // What the last step overshoots is dropped, not taken off the burn that follows.
    timeDelayFire = 0;
    if (SkeAnim()) SkeAnim()->SetAnimation(kFireTrack, animFire, true);
    timeFire = GetEngine().GameRandom().Range(minFire, maxFire);
  } else if (timeFire > 0) {
    timeFire -= dt;
    if (timeFire > 0) return;
    timeFire = 0;
    // Clears the flame's track alone, so the walk beneath it plays on.
    if (SkeAnim()) SkeAnim()->ClearTrack(kFireTrack);
    timeDelayFire = GetEngine().GameRandom().Range(minDelayFire, maxDelayFire);
  }
}

void FireRootControl::OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) {
  // Landing on the flame burns the hero; the root walks on.
  if (type == AttackEnemyType::JumpAttack && IsFire())
    OnAttack_Player(nubo);
  else
    PatrolCreep::OnPlayer_Attack(nubo, type);
}

}  // namespace nubo
