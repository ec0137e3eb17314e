#pragma once
/// The gun that fires wrenches.

#include "gameplay/hero/gun/bullet_gun.h"
#include "gameplay/hero/gun/bullet_settings.h"

namespace nubo {

/// Fires one BulletWrench for each setting.
class NuboGunWrench final : public BulletGun<BulletWrenchSetting> {
 public:
  bool Firing() override;
};

}  // namespace nubo
