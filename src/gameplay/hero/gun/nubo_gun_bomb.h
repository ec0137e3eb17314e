#pragma once
/// The gun that fires bombs.

#include "gameplay/hero/gun/bullet_gun.h"
#include "gameplay/hero/gun/bullet_settings.h"

namespace nubo {

/// Fires one BulletBomb for each setting.
class NuboGunBomb final : public BulletGun<BulletBombSetting> {
 public:
  bool Firing() override;
};

}  // namespace nubo
