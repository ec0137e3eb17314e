#pragma once
/// A pulsing decoration: its scale runs through a few factors, back to its own, then rests.

#include <vector>

#include "engine/core/object.h"
#include "toolkit/ui/step_delay.h"

namespace nubo {

/// Scales its object through `partScale` in order, at a speed in scale units per second, back to
/// the starting scale, waits its delay and starts again.
class AnimHeartBeat final : public engine::Component {
 public:
  static constexpr float kMinVelocity = 0.01f;

  void Describe(engine::Fields& fields) override {
    fields("partScale", partScale);
    delay.Describe(fields);
    pace.Describe(fields);
  }
  /// Brings the speeds and delays into range.
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  std::vector<float> partScale;
  StepVelocity pace;  // scale units per second
  StepDelay delay;

  engine::Vec2 defaultScale{1, 1}, tagetScale{1, 1};
  int partIndex = -1;
  float velocity = 1;
};

}  // namespace nubo
