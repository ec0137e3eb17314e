#pragma once
/// The gun that fires kunais.

#include "gameplay/hero/gun/bullet_gun.h"
#include "gameplay/hero/gun/bullet_settings.h"

namespace nubo {

/// Fires one BulletKunai for each setting.
class NuboGunKunai final : public BulletGun<BulletKunaiSetting> {
 public:
  bool Firing() override;
};

}  // namespace nubo
