#pragma once
/// The gun that fires hearts.

#include "gameplay/hero/gun/bullet_gun.h"
#include "gameplay/hero/gun/bullet_settings.h"

namespace nubo {

/// Fires one BulletHeart for each setting.
class NuboGunHeart final : public BulletGun<BulletHeartSetting> {
 public:
  bool Firing() override;
};

}  // namespace nubo
