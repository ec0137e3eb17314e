/*
 * Plays the dash and the blows and answers their lengths, which the boss's attack routine waits
 * out. The dash sounds as it is called, but the blows sound from skeleton events, which
 * Entry_Event tells apart by name.
 */
#include "enemy/boss/scorpion_machine/scorpion_machine_skin.h"

#include "engine/anim/skeleton.h"

namespace nubo {

void ScorpionMachineSkin::Describe(engine::Fields& fields) {
  BossSkin::Describe(fields);
  fields("animTele", animTele);
  fields("animAttack1", animAttack1);
  fields("clipTele", clipTele);
  fields("clipAttack1", clipAttack1);
  fields("clipAttack2", clipAttack2);
  fields("eventAttack1_A", eventAttack1_A);
  fields("eventAttack1_B", eventAttack1_B);
  fields("eventAttack2", eventAttack2);
}

float ScorpionMachineSkin::SetAnim_Tele() {
  PlayClip(clipTele);
  return PlayThenIdle(animTele, true);
}

// AnimFire sets the idle pose itself once this length has passed.
float ScorpionMachineSkin::SetAnim_Attack1() { return Play(animAttack1, false, true); }

void ScorpionMachineSkin::Entry_Event(const engine::SkeletonEvent& event) {
  if (event.name == eventAttack1_A || event.name == eventAttack1_B) {
    PlayClip(clipAttack1);
  } else if (event.name == eventAttack2) {
    PlayClip(clipAttack2);
    Play_Effect();
  } else {
    // Other events must go on to the base skin, or its own handling of them would be lost.
    BossSkin::Entry_Event(event);
  }
}

}  // namespace nubo
