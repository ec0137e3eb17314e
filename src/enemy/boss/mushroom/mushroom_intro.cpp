#include "enemy/boss/mushroom/mushroom_intro.h"

#include "enemy/boss/boss_skin.h"
#include "enemy/boss/mushroom/mushroom_control.h"
#include "enemy/boss/mushroom/mushroom_skin_tranform.h"

namespace nubo {

// A mushroom left in its turret form by a won fight walks again from the intro's first step.
void MushroomIntro::ShowWaiting() {
  BossControl* boss = Boss();
  if (!boss) return;
  if (const auto* mushroom = boss->GetObject().Find<MushroomControl>())
    if (MushroomSkinTranform* tranform = mushroom->SkinTranform()) tranform->SetSkin_A();
  if (BossSkin* skin = boss->Skin()) skin->SetAnim_Idle();
}

float MushroomIntro::BeforeFight() {
  if (BossSkin* skin = Boss() ? Boss()->Skin() : nullptr) skin->SetAnim_Idle();
  return kBeforeFight;
}

}  // namespace nubo
