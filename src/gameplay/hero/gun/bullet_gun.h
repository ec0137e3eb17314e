#pragma once
/// What every gun kind names alike: the bullet it fires and one setting for each bullet of a shot.

#include <string>
#include <vector>

#include "gameplay/hero/gun/nubo_gun.h"

namespace nubo {

/// A gun whose shot is one bullet of `bulletTemplate` for each entry of `bulletSettings`.
template <class Setting>
class BulletGun : public NuboGun {
 public:
  void Describe(engine::Fields& f) override {
    NuboGun::Describe(f);
    f("bulletTemplate", bulletTemplate);
    f("bulletSettings", bulletSettings);
  }

 protected:
  std::string bulletTemplate;  // the bullet's prefab
  std::vector<Setting> bulletSettings;
};

}  // namespace nubo
