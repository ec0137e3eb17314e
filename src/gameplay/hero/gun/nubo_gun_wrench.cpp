/*
 * Fires the wrenches of one shot, with flight and spin both mirrored for the hero's facing.
 */
#include "gameplay/hero/gun/nubo_gun_wrench.h"

#include "gameplay/hero/gun/bullet_kunai.h"
#include "gameplay/hero/gun/bullet_pooling.h"

namespace nubo {

// An angleVelocity of 360 is passed as -360 facing right and as 360 facing left. One wrench that
// gets through makes it a shot.
bool NuboGunWrench::Firing() {
  bool any = false;
  const bool left = FacingLeft();
  for (const BulletWrenchSetting& setting : bulletSettings) {
    auto* bullet = dynamic_cast<BulletWrench*>(Spawn(bulletTemplate, ShotPosition(setting.point), 0));
    if (!bullet) continue;
    // Thrown forward, it turns over the top: clockwise facing right.
    bullet->Init(GetNuboControl(), GetBulletPooling(), left ? -setting.velocity : setting.velocity,
                 left ? setting.angleVelocity : -setting.angleVelocity);
    any = true;
  }
  return Fired(any);
}

}  // namespace nubo
