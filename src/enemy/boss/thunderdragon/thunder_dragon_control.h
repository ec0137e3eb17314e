#pragma once
/// The thunder dragon: a winged storm dragon that flies along its arena and spits ball lightning.

#include "enemy/boss/reddragon/red_dragon_control.h"

namespace nubo {

/// The red dragon with wings (its mover flies where that one runs, and its skin plays the fire, the
/// scream and the laugh over the body). Its ball lightning leaves only while the fight runs.
class ThunderDragonControl final : public RedDragonControl {
 protected:
  void OnFire() override {
    if (IsFighting()) RedDragonControl::OnFire();
  }
};

}  // namespace nubo
