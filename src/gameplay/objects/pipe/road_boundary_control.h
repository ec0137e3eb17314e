#pragma once
/// The distance markers along the way, which become rescue points once passed.

#include "engine/render/text_renderer.h"
#include "gameplay/objects/pipe/check_point_control.h"

namespace nubo {

/// A distance marker: shows its distance in tiles, rounded down to tens, and becomes the active
/// checkpoint once the hero is past it. It sits beside a tile-grid item on the same object.
class RoadBoundaryControl final : public CheckPointControl {
 public:
  static constexpr const char* FORMAT_DISTANCE = "{0}M";
  /// The label counts tiles in tens.
  static constexpr int kDistanceStep = 10;

  void Describe(engine::Fields& fields) override {
    fields("tfRescuePosition", tfRescuePosition);
    fields("txtDistance", txtDistance);
    fields("colorNormal", colorNormal);
    fields("colorActive", colorActive);
  }
  void Start() override;
  void Update() override;

  engine::Vec2 RescuePosition() const override;
  /// The label for a marker at whole tile `x`.
  static std::string DistanceText(int x);

 private:
  engine::Ref<engine::Object> tfRescuePosition;
  engine::Ref<engine::TextRenderer> txtDistance;
  engine::Color colorNormal = engine::Color::White();
  engine::Color colorActive = engine::Color::White();
};

}  // namespace nubo
