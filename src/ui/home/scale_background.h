#pragma once
/// Fits the home scene's background picture to the camera's view.

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace nubo {

/// Covers the whole view with the sprite of its own object, scaled the same both ways. A picture
/// too narrow for the view is scaled by width and shows more of its top than of its bottom.
class ScaleBackground final : public engine::Component {
 public:
  /// The share of the vertical overflow that sits above the view's centre line.
  static constexpr float kOverflowUp = 0.25f;

  void Describe(engine::Fields& fields) override { fields("cam", cam); }
  void Start() override;

 private:
  engine::Ref<engine::Camera> cam;
};

}  // namespace nubo
