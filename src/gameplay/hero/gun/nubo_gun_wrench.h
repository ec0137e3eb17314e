#pragma once
/// The gun that fires wrenchs.

#include <string>
#include <vector>

#include "gameplay/hero/gun/bullet_settings.h"
#include "gameplay/hero/gun/nubo_gun.h"

namespace nubo {

/// Fires one BulletWrench for each setting.
class NuboGunWrench final : public NuboGun {
 public:
  void Describe(engine::Fields& f) override {
    NuboGun::Describe(f);
    f("bulletTemplate", bulletTemplate);
    f("bulletSettings", bulletSettings);
  }
  bool Firing() override;

 private:
  std::string bulletTemplate;  // the bullet's prefab
  std::vector<BulletWrenchSetting> bulletSettings;
};

}  // namespace nubo
