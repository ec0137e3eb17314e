#pragma once
/// The play's score, coins and hero.

#include "engine/core/object.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

/// The play's score, coins and hero.
class GameProperties : public engine::Component {
 public:
  NuboControl* Nubo() const { return nubo.Get(); }
  void SetNubo(NuboControl* hero) { nubo = hero; }

 private:
  engine::Ref<NuboControl> nubo;
};

}  // namespace nubo
