/*
 * Fires the bombs of one shot, untilted, with the velocity negated when the hero faces left.
 */
#include "gameplay/hero/gun/nubo_gun_bomb.h"

#include "gameplay/hero/gun/bullet_heart.h"
#include "gameplay/hero/gun/bullet_pooling.h"

namespace nubo {

bool NuboGunBomb::Firing() {
  bool any = false;
  const bool left = FacingLeft();
  for (const BulletBombSetting& setting : bulletSettings) {
    // Null, from a blocked spawn or another bullet class, skips this setting only.
    auto* bullet = dynamic_cast<BulletHeart*>(Spawn(bulletTemplate, ShotPosition(setting.point), 0));
    if (!bullet) continue;
    bullet->Init(GetNuboControl(), GetBulletPooling(), left ? -setting.velocity : setting.velocity,
                 setting.bounciness);
    any = true;
  }
  return Fired(any);
}

}  // namespace nubo
