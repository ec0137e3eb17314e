#pragma once
/// The hero skin's colour: random flashing while protected, the normal colour, and the fade into the
/// level's end building.

#include "engine/core/object.h"

namespace engine {
class Skeleton;
}

namespace nubo {

/// Colours the whole skeleton of the hero's skin.
class SkinColor final : public engine::Component {
 public:
  /// The values a flashing channel takes.
  static constexpr float colors[3] = {0, 0.5f, 1};

  void Describe(engine::Fields& f) override {
    f("colorNormal", colorNormal);
    f("changeColorTime", changeColorTime);
  }
  void Update() override;

  void SetColor_Defend();
  void ChangeColorDefend();
  void SetColor_Normal();
  float GetColor_Alpha() const;
  void SetColor_Alpha(float alpha);
  bool IsDefend() const { return isDefend; }

 private:
  engine::Skeleton* SkeAnim() const;

  engine::Color colorNormal = engine::Color::White();
  float changeColorTime = 0.1f;  // seconds between flashing colours
  bool isDefend = false;
  float timeChangeClolor = 0;  // seconds to the next colour
};

}  // namespace nubo
