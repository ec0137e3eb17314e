#include "gameplay/hero/gun/nubo_gun_heart.h"

#include "gameplay/hero/gun/bullet_heart.h"
#include "gameplay/hero/gun/bullet_pooling.h"

namespace nubo {

bool NuboGunHeart::Firing() {
  bool any = false;
  const bool left = FacingLeft();
  for (const BulletHeartSetting& setting : bulletSettings) {
    // The tilt of a heart is not mirrored; only its flight is.
    auto* bullet =
        dynamic_cast<BulletHeart*>(Spawn(bulletTemplate, ShotPosition(setting.point), setting.angle));
    if (!bullet) continue;
    bullet->Init(GetNuboControl(), GetBulletPooling(), left ? -setting.velocity : setting.velocity,
                 setting.bounciness);
    any = true;
  }
  return Fired(any);
}

}  // namespace nubo
