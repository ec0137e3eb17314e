#pragma once
/// The base of everything a canvas draws: images, texts, UI skeletons.

#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A component that draws inside its object's UI rectangle. The canvas calls it in hierarchy order.
class Graphic : public Component {
 public:
  /// `rect` is the object's rectangle in canvas pixels (x right, y down, origin top-left of the
  /// canvas); `tint` is the inherited colour (canvas groups and fades) to multiply with.
  virtual void EmitGraphic(DrawList& out, const Rect& rect, Color tint) = 0;
  /// Whether the hit test counts this graphic (images and texts do by default).
  virtual bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  /// A multiplier on top of the graphic's own colour, set by button states and UI animations.
  /// The canvas folds it into the `tint` it passes to EmitGraphic.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

 protected:
  bool raycastTarget_ = true;
  Color tint_;
};

}  // namespace engine
