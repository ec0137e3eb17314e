#pragma once
/// A wobbling decoration: it tips one way and the other about its own angle, then rests.

#include <array>

#include "engine/core/object.h"
#include "toolkit/ui/step_delay.h"

namespace nubo {

/// Turns its object to +angle, -angle, +angle, -angle about its own rotation and back, at a speed in
/// degrees per second, waits its delay and starts again.
class AnimVibrate final : public engine::Component {
 public:
  static constexpr float kDefaultAngle = 10;  // degrees
  static constexpr int kParts = 4;

  void Describe(engine::Fields& fields) override {
    fields("angle", angle);
    delay.Describe(fields);
    pace.Describe(fields);
  }
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  float angle = kDefaultAngle;
  StepVelocity pace;  // degrees per second
  StepDelay delay{.isDelay = true, .maxDelay = 1};

  float defaultAngle = 0, tagetAngle = 0;
  std::array<float, kParts> partAngle{};
  int partIndex = -1;
  float velocity = 1;
};

}  // namespace nubo
