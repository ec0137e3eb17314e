/*
 * Plays the skin's happy animation as the roar and answers its length, or 0 without a skin.
 */
#include "enemy/boss/scorpion_machine/scorpion_machine_intro.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_skin.h"

namespace nubo {

float ScorpionMachineIntro::Roar() {
  BossSkin* skin = Boss() ? Boss()->Skin() : nullptr;
  return skin ? skin->SetAnim_Happy() : 0;
}

}  // namespace nubo
