#pragma once
/// The pace of a looping decoration: the pause between two cycles (fixed, random in a range, or
/// none) and the speed of each step (fixed, or random in a range).

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"

namespace nubo {

/// Draws a cycle's delay and counts it down; shared by the pulse and the wobble.
struct StepDelay {
  bool isDelay = false, isRandomDelay = false;
  float minDelay = 0, maxDelay = 0;
  float delay = 0, timeDelay = 0;

  void Describe(engine::Fields& fields) {
    fields("isDelay", isDelay);
    fields("isRandomDelay", isRandomDelay);
    fields("minDelay", minDelay);
    fields("maxDelay", maxDelay);
  }
  /// No negative delay, and a range only when the delay is random.
  void Clamp() {
    minDelay = std::max(minDelay, 0.f);
    maxDelay = isRandomDelay ? std::max(maxDelay, minDelay) : minDelay;
  }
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

/// A step's speed, in the decoration's units per second, and whether it runs on unscaled time.
struct StepVelocity {
  bool isRandomVelocity = false;
  float minVelocity = 1, maxVelocity = 1;
  bool unScaleTime = false;

  void Describe(engine::Fields& fields) {
    fields("isRandomVelocity", isRandomVelocity);
    fields("minVelocity", minVelocity);
    fields("maxVelocity", maxVelocity);
    fields("unScaleTime", unScaleTime);
  }
  /// At least `least`, and a range only when the speed is random.
  void Clamp(float least) {
    minVelocity = std::max(minVelocity, least);
    maxVelocity = isRandomVelocity ? std::max(maxVelocity, minVelocity) : minVelocity;
  }
  /// The next step's speed: the minimum, or random in the range.
  float Draw() const {
    return isRandomVelocity ? engine::Engine::Current().CosmeticRandom().Range(minVelocity, maxVelocity)
                            : minVelocity;
  }
};

}  // namespace nubo
