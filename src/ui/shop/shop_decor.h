#pragma once
/// The glow behind a shop offer, which turns slowly.

#include "engine/ui/image.h"
#include "toolkit/ui/ui_time.h"

namespace nubo {

/// The glow of coins, boosters and guns turns in unscaled time, so it keeps turning over a stopped
/// level; that of the skins in game time.
inline void SpinEffect(engine::Image* effect, float degreesPerSecond, bool unScaleTime) {
  if (!effect) return;
  engine::Object& object = effect->GetObject();
  object.SetLocalRotation(object.LocalRotation() + degreesPerSecond * UiDeltaTime(unScaleTime));
}

/// Degrees per second of game time that the skins' glow turns.
inline constexpr float kSkinEffectRotation = -30;

}  // namespace nubo
