/*
 * Registers a canvas with the UI system while it is enabled, and maps its pixels to the window or
 * the world. In world mode it also puts a drawable in the renderer, which calls back into the UI
 * system to draw the canvas. Drawing and pointer conversion use the same scale or matrix, so a
 * touch lands on what is seen there.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

namespace engine {

struct Canvas::WorldDrawable final : Drawable {
  Canvas* canvas = nullptr;
  Rect Bounds() const override { return {}; }
  void Emit(DrawList& out) override { canvas->GetEngine().Ui().DrawCanvas(*canvas, out); }
};

Canvas::Canvas() : drawable_(std::make_unique<WorldDrawable>()) { drawable_->canvas = this; }

Canvas::~Canvas() {
  if (registered_) OnDisable();
}

void Canvas::OnEnable() {
  if (registered_) return;
  registered_ = true;
  GetEngine().Ui().AddCanvas(*this);
  if (mode == CanvasMode::World) {
    drawable_->sortingLayer = static_cast<int>(worldSortingLayer);
    drawable_->sortingOrder = sortingOrder;
    GetEngine().Renderer().Add(*drawable_);
  }
}

void Canvas::OnDisable() {
  // The destructor and SetMode call this too; the flag keeps a canvas from being removed twice.
  if (!registered_) return;
  registered_ = false;
  GetEngine().Ui().RemoveCanvas(*this);
  if (mode == CanvasMode::World) GetEngine().Renderer().Remove(*drawable_);
}

void Canvas::SetMode(CanvasMode m) {
  if (m == mode) return;
  const bool wasRegistered = registered_;
  // Leaves under the old mode, because OnDisable reads `mode` to decide whether the renderer holds
  // the drawable. Changing it first would leave the drawable of a former world canvas behind.
  if (wasRegistered) OnDisable();
  mode = m;
  if (wasRegistered) OnEnable();
}

float Canvas::ScaleFactor() const {
  if (mode == CanvasMode::World) return 1;
  const Renderer& renderer = GetEngine().Renderer();
  const float w = static_cast<float>(renderer.Width()), h = static_cast<float>(renderer.Height());
  // A window or reference side of zero would give a zero or infinite scale, and CanvasRect and
  // ScreenToCanvas divide by the result.
  if (w <= 0 || h <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
  if (fitWhole) return std::min(w / referenceSize.x, h / referenceSize.y);
  // Blending in log space keeps 0.5 halfway between the two scales whatever the aspect.
  const float byWidth = std::log2(w / referenceSize.x);
  const float byHeight = std::log2(h / referenceSize.y);
  // With scales 2 by width and 0.5 by height, the logs are 1 and -1; a match of 0.5 gives 0, so
  // the scale is 1, where a plain average would give 1.25.
  return std::exp2(Lerp(byWidth, byHeight, matchWidthOrHeight));
}

Rect Canvas::CanvasRect() const {
  if (mode == CanvasMode::World) {
    const auto* rt = GetObject().Find<RectTransform>();
    const Vec2 size = rt ? rt->SizeDelta() : referenceSize;
    return {0, 0, size.x, size.y};
  }
  const Renderer& renderer = GetEngine().Renderer();
  const float scale = ScaleFactor();
  return {0, 0, static_cast<float>(renderer.Width()) / scale, static_cast<float>(renderer.Height()) / scale};
}

Affine Canvas::OutputMatrix() const {
  if (mode == CanvasMode::Screen) return Affine::Scale({ScaleFactor(), ScaleFactor()});
  // Canvas pixels (y down) about the pivot, to the object's local units (y up), to the world.
  const Rect r = CanvasRect();
  const auto* rt = GetObject().Find<RectTransform>();
  const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
  const float unit = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
  // The pivot lands on the local origin, its y counted from the top. For 200x100 pixels, a centred
  // pivot and 100 pixels per unit, the top-left corner goes to (-1, 0.5) and the bottom-right to
  // (1, -0.5).
  const Affine toLocal{{unit, 0}, {0, -unit}, {-pivot.x * r.w * unit, pivot.y * r.h * unit}};
  const Object& o = GetObject();
  const Vec2 origin = o.TransformPoint({0, 0});
  // Transforming the two unit points and subtracting the origin yields the object's axes in the
  // world, with its rotation and scale included.
  const Affine toWorld{o.TransformPoint({1, 0}) - origin, o.TransformPoint({0, 1}) - origin, origin};
  return toWorld * toLocal;
}

Camera* Canvas::EventCamera() const {
  if (Camera* c = camera.Get()) return c;
  return GetEngine().Renderer().MainCamera();
}

bool Canvas::ScreenToCanvas(Vec2 window, Vec2& canvasPoint) const {
  if (mode == CanvasMode::Screen) {
    canvasPoint = window / ScaleFactor();
    return true;
  }
  const Camera* view = EventCamera();
  if (!view) return false;
  canvasPoint = OutputMatrix().Inverse().Apply(view->ScreenToWorld(window));
  return true;
}

bool GroupsAllowInteraction(const Object& object) {
  // Starts at the object itself. Inactive groups are passed over, and a single active one that is
  // not interactable settles the answer.
  for (const Object* o = &object; o; o = o->Parent())
    if (const auto* group = o->Find<CanvasGroup>(); group && group->IsActive() && !group->Interactable())
      return false;
  return true;
}

}  // namespace engine
