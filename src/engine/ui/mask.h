#pragma once
/// Clips a subtree to a rectangle.

#include "engine/core/object.h"

namespace engine {

/// Clips its children to its rectangle (the axis-aligned bounds, when turned). Fingers outside the
/// rectangle do not reach them either.
class Mask final : public Component {
 public:
  void Describe(Fields& fields) override { fields("showGraphic", showGraphic); }
  /// Whether the mask's own graphic is drawn; it takes fingers either way.
  bool ShowGraphic() const { return showGraphic; }
  void SetShowGraphic(bool on) { showGraphic = on; }

 private:
  bool showGraphic = true;
};

}  // namespace engine
