#pragma once
/// The UI's anchored rectangles and the affine maps that place them on their canvas.

#include "engine/core/object.h"

namespace engine {

/// A 2D affine map: columns x axis, y axis, origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, o{};
  Vec2 Apply(Vec2 p) const { return o + x * p.x + y * p.y; }
  /// Applies only the linear part (directions and sizes).
  Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
  Affine operator*(const Affine& b) const { return {ApplyVector(b.x), ApplyVector(b.y), Apply(b.o)}; }
  Affine Inverse() const;
  bool IsIdentity() const { return x == Vec2{1, 0} && y == Vec2{0, 1} && o == Vec2{}; }
  static Affine Translate(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
  static Affine Scale(Vec2 s) { return {{s.x, 0}, {0, s.y}, {}}; }
  /// Degrees counter-clockwise as seen on a screen whose y runs down.
  static Affine RotateScreen(float degrees);
  /// The bounding box of a rectangle's four mapped corners.
  Rect Bounds(const Rect& r) const;
};

/// Where a UI object sits inside its parent's rectangle. Canvas pixels, x right and y down;
/// anchors and pivot are fractions of the parent's and of its own rectangle, (0, 0) top-left.
///
/// The object's own scale and rotation turn it (and its children) about its pivot without
/// moving its rectangle: layouts see the rectangle, drawing and the hit test see it turned.
class RectTransform final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("anchoredPosition", anchoredPosition);
    fields("sizeDelta", sizeDelta);
  }

  Vec2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vec2 v) { anchorMin = v; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vec2 v) { anchorMax = v; }
  /// Both anchors at once, e.g. {0, 0}, {1, 1} to stretch over the parent.
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 v) { pivot = v; }
  /// The pivot's offset from the anchors' reference point.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 v) { anchoredPosition = v; }
  /// The size beyond the anchors' span (the whole size when both anchors meet).
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 v) { sizeDelta = v; }

  /// The rectangle in canvas pixels, before any scale or rotation of this object or its parents.
  Rect GetRect() const;
  Vec2 Size() const {
    const Rect r = GetRect();
    return {r.w, r.h};
  }
  /// Sets the size delta so that the rectangle gets this size in the current parent.
  void SetSize(Vec2 size);
  /// The pivot in canvas pixels, before scale and rotation.
  Vec2 PivotPosition() const;
  /// Moves the object so that its pivot lands on this point of the canvas (drag and drop).
  void SetPivotPosition(Vec2 canvasPoint);
  /// The rectangle of the parent this one is placed in (the canvas's for a top-level object).
  Rect ParentRect() const;

  /// Places this rectangle inside `parent`, which is in the same units.
  Rect RectIn(const Rect& parent) const;

 private:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
};

/// The map from an object's layout rectangle to its parent's: its own scale and rotation.
Affine UiLocalMatrix(const Object& object, const Rect& rect);
/// The map from an object's layout rectangle to its canvas: its own and its parents' turns, up to
/// (not including) the canvas object.
Affine UiCanvasMatrix(const Object& object);

}  // namespace engine
