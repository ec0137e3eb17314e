#pragma once
/// The gun that fires bombs.

#include <string>
#include <vector>

#include "gameplay/hero/gun/bullet_settings.h"
#include "gameplay/hero/gun/nubo_gun.h"

namespace nubo {

/// Fires one BulletBomb for each setting.
class NuboGunBomb final : public NuboGun {
 public:
  void Describe(engine::Fields& f) override {
    NuboGun::Describe(f);
    f("bulletTemplate", bulletTemplate);
    f("bulletSettings", bulletSettings);
  }
  bool Firing() override;

 private:
  std::string bulletTemplate;  // the bullet's prefab
  std::vector<BulletBombSetting> bulletSettings;
};

}  // namespace nubo
