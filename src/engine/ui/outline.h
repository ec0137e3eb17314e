#pragma once
/// An outline drawn behind a graphic.

#include "engine/core/object.h"

namespace engine {

/// Draws the graphic on the same object four more times, shifted diagonally and in one colour,
/// behind itself: a cheap outline for icons and labels.
class Outline final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("effectColor", effectColor);
    fields("effectDistance", effectDistance);
  }
  Color EffectColor() const { return effectColor; }
  void SetEffectColor(Color c) { effectColor = c; }
  /// Canvas pixels along each axis.
  Vec2 EffectDistance() const { return effectDistance; }
  void SetEffectDistance(Vec2 d) { effectDistance = d; }

 private:
  Color effectColor{0.22f, 0.125f, 0.29f, 1};  // the ink colour
  Vec2 effectDistance{3, 3};
};

}  // namespace engine
