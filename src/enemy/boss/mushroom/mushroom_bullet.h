#pragma once
/// The mushroom's spore shot.

#include "enemy/boss/boss_missile.h"
#include "engine/core/engine.h"

namespace nubo {

/// The straight missile, stepped each frame and again at each physics step, so that it covers about
/// twice its `velocity` in a second of play.
class MushroomBullet final : public BossMissile {
 public:
  void FixedUpdate() override { Fly(GetEngine().GetTime().fixedDeltaTime); }
};

}  // namespace nubo
