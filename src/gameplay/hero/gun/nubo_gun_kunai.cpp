/*
 * Fires the kunais of one shot, mirrored through their angle.
 */
#include "gameplay/hero/gun/nubo_gun_kunai.h"

#include "gameplay/hero/gun/bullet_kunai.h"
#include "gameplay/hero/gun/bullet_pooling.h"

namespace nubo {

namespace {
/// Mirroring an angle about the vertical axis.
constexpr float kHalfTurn = 180;
}  // namespace

bool NuboGunKunai::Firing() {
  bool any = false;
  const bool left = FacingLeft();
  for (const BulletKunaiSetting& setting : bulletSettings) {
    // Facing left, 30 becomes 150 and -20 becomes 200. The angle carries the mirroring, so Init
    // gets the same velocity for both sides.
    const float angle = left ? kHalfTurn - setting.angle : setting.angle;
    auto* bullet = dynamic_cast<BulletKunai*>(Spawn(bulletTemplate, ShotPosition(setting.point), angle));
    if (!bullet) continue;
    bullet->Init(GetNuboControl(), GetBulletPooling(), setting.velocity);
    any = true;
  }
  return Fired(any);
}

}  // namespace nubo
