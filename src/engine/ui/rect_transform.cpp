/*
 * Turns anchors, pivot and offsets into rectangles, and scale and rotation into affine maps,
 * keeping the two apart. Rectangles are worked out on demand by climbing the parents, with nothing
 * cached here, so a changed field takes effect at the next call. The maps are then built around
 * those rectangles and multiplied from parent to child.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace engine {

Affine Affine::Inverse() const {
  // A scale of zero on either axis makes det zero and leaves no inverse; the result is then the
  // zero map, which sends every point to the origin.
  const float det = x.x * y.y - y.x * x.y;
  if (std::fabs(det) < 1e-12f) return {{0, 0}, {0, 0}, {}};
  const Vec2 ix{y.y / det, -x.y / det};
  const Vec2 iy{-y.x / det, x.x / det};
  const Affine linear{ix, iy, {}};
  return {ix, iy, -linear.ApplyVector(o)};
}

Affine Affine::RotateScreen(float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // With y down, 90 degrees takes the x axis (1, 0) to (0, -1), which is up on the screen.
  return {{c, -s}, {s, c}, {}};
}

Rect Affine::Bounds(const Rect& r) const {
  const Vec2 corners[4] = {Apply({r.x, r.y}), Apply({r.XMax(), r.y}), Apply({r.XMax(), r.YMax()}),
                           Apply({r.x, r.YMax()})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A parent of 200 by 100 at the origin, anchors (0, 0) and (1, 1), a centred pivot and a size
// delta of (-20, -20) give a size of 180 by 80 at (10, 10).
Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
  const Vec2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
  const Vec2 size = (hi - lo) + sizeDelta;
  const Vec2 reference = lo + (hi - lo) * pivot;
  const Vec2 pivotAt = reference + anchoredPosition;
  return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
  for (const Object* p = GetObject().Parent(); p; p = p->Parent()) {
    if (const auto* rt = p->Find<RectTransform>()) return rt->GetRect();
    if (const auto* canvas = p->Find<Canvas>()) return canvas->CanvasRect();
  }
  // Not under a canvas: the window stands in for one.
  Renderer& renderer = GetEngine().Renderer();
  return {0, 0, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())};
}

Rect RectTransform::GetRect() const {
  if (const auto* canvas = GetObject().Find<Canvas>()) return canvas->CanvasRect();
  return RectIn(ParentRect());
}

void RectTransform::SetSize(Vec2 size) {
  const Rect parent = ParentRect();
  const Vec2 span{(anchorMax.x - anchorMin.x) * parent.w, (anchorMax.y - anchorMin.y) * parent.h};
  sizeDelta = size - span;
}

Vec2 RectTransform::PivotPosition() const {
  const Rect r = GetRect();
  return {r.x + pivot.x * r.w, r.y + pivot.y * r.h};
}

void RectTransform::SetPivotPosition(Vec2 canvasPoint) { anchoredPosition += canvasPoint - PivotPosition(); }

Affine UiLocalMatrix(const Object& object, const Rect& rect) {
  const Vec2 scale = object.LocalScale();
  const float rotation = object.LocalRotation();
  if (scale == Vec2{1, 1} && rotation == 0) return {};
  const auto* rt = object.Find<RectTransform>();
  const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
  const Vec2 at{rect.x + pivot.x * rect.w, rect.y + pivot.y * rect.h};
  // Read from the right: the pivot is moved to the origin, the scale and then the turn are
  // applied, and it is moved back, so the pivot stays put.
  return Affine::Translate(at) * Affine::RotateScreen(rotation) * Affine::Scale(scale) *
         Affine::Translate(-at);
}

Affine UiCanvasMatrix(const Object& object) {
  Affine m;
  for (const Object* o = &object; o && !o->Find<Canvas>(); o = o->Parent()) {
    const auto* rt = o->Find<RectTransform>();
    if (!rt) continue;
    m = UiLocalMatrix(*o, rt->GetRect()) * m;
  }
  return m;
}

}  // namespace engine
