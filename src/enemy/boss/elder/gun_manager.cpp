/*
 * Times the elder's throws and passes each one to the next gun. Fire starts the throw animation
 * and the delay, and OnFire launches the bullet when that animation releases it. StartFight has to
 * run first, and EndFight blocks both.
 */
#include "enemy/boss/elder/gun_manager.h"

#include "enemy/boss/elder/elder_gun.h"
#include "enemy/boss/elder/elder_nubo_control.h"
#include "enemy/boss/elder/elder_nubo_skin.h"
#include "engine/core/engine.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void GunManager::Update() {
  if (isFight && timeDelayFire > 0) timeDelayFire -= GetEngine().GetTime().deltaTime;
}

void GunManager::StartFight(ElderNuboControl& boss, float left, float right, float bot) {
  isFight = true;
  elderNubo = &boss;
  // Widens the arena: edges 0 and 20 with the floor at -5 become -1, 21 and -6.
  camLeft = left - kEdgeMargin;
  camRight = right + kEdgeMargin;
  camBot = bot - kEdgeMargin;
  indexGun = 0;
  timeDelayFire = delayFire;
}

void GunManager::Fire() {
  if (!isFight || DelayFire()) return;
  if (ElderNuboSkin* skin = elderNubo ? elderNubo->GetElderNuboSkin() : nullptr)
    skin->SetAnim_Attack([this] { OnFire(); });
  timeDelayFire = delayFire;
}

void GunManager::OnFire() {
  // A throw cut short by the end of the fight lets nothing go.
  if (!isFight || !elderNubo) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipFire, 1);
  if (guns.empty()) return;
  if (indexGun >= static_cast<int>(guns.size())) indexGun = 0;
  if (Gun* gun = guns[static_cast<std::size_t>(indexGun)].Get())
    gun->Fire(*elderNubo, camLeft, camRight, camBot);
  // The turn moves on even past an empty slot; two guns go 0, 1, 0.
  indexGun = (indexGun + 1) % static_cast<int>(guns.size());
}

}  // namespace nubo
