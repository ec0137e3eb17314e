#pragma once
/// A sliding decoration: back and forth between two anchored positions, or start to end again and again.

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace nubo {

/// Moves its UI rectangle at `velocity` canvas pixels a second. With `isLoop` it turns back at the
/// end; without, it jumps back to the start and goes again.
class AnimRepeat final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("StartPoint", StartPoint);
    fields("EndPoint", EndPoint);
    fields("velocity", velocity);
    fields("isLoop", isLoop);
    fields("unScaleTime", unScaleTime);
  }
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  engine::Vec2 StartPoint{}, EndPoint{};
  float velocity = 1;
  bool isLoop = true;
  bool unScaleTime = false;
  engine::Ref<engine::RectTransform> rect;
  bool toEnd = true;
};

}  // namespace nubo
