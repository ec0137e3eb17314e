#pragma once
/// The pause between two cycles of a looping decoration: fixed, random in a range, or none.

#include "engine/core/engine.h"

namespace nubo {

/// Draws a cycle's delay and counts it down; shared by the pulse and the wobble.
struct StepDelay {
  bool isDelay = false, isRandomDelay = false;
  float minDelay = 0, maxDelay = 0;
  float delay = 0, timeDelay = 0;

  void Draw() {
    timeDelay = 0;
    if (!isDelay)
      delay = 0;
    else
      delay = isRandomDelay ? engine::Engine::Current().CosmeticRandom().Range(minDelay, maxDelay) : minDelay;
  }
  /// Counts `dt` towards the delay; true while it is still waiting.
  bool Waiting(float dt) {
    if (timeDelay >= delay) return false;
    timeDelay += dt;
    return true;
  }
};

/// A step's speed: fixed at the minimum, or random in the range.
inline float DrawVelocity(bool isRandomVelocity, float minVelocity, float maxVelocity) {
  return isRandomVelocity ? engine::Engine::Current().CosmeticRandom().Range(minVelocity, maxVelocity)
                          : minVelocity;
}

}  // namespace nubo
