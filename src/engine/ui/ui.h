#pragma once
/// Canvases, the hit test and pointer events.
///
/// Each frame, after the input has this frame's events, the UI lays out every canvas, finds what
/// lies under each finger from the top down and tells the components there through the handler
/// interfaces of pointer_events.h. Each finger is tracked by itself; the mouse is one more finger.
/// The top-most graphic that takes raycasts stops the search, so a dialog's full-screen dim image
/// shields what lies under it even though it handles nothing itself.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Graphic;

/// The UI system: canvases, layout, the hit test, finger events and drawing.
class Ui : public System {
 public:
  /// The renderer's screen pass order of the UI.
  static constexpr int kPassOrder = 100;
  /// How far a finger moves, in canvas pixels, before a press becomes a drag.
  static constexpr float kDragThreshold = 16;

  Ui(Engine& engine, const EngineConfig& config);
  ~Ui() override;

  void BeginFrame() override;
  void SceneChanging() override;

  /// The top-most graphic that takes raycasts under a window point, or null; `canvas` gets its canvas.
  Graphic* Raycast(Vec2 window, Canvas** canvas = nullptr);
  /// Draws every screen canvas, in canvas order and then hierarchy order, in window pixels.
  void Draw(DrawList& out);
  /// Draws one canvas in its output units (world canvases draw through the world pass).
  void DrawCanvas(Canvas& canvas, DrawList& out);
  /// Lays out every canvas now (layout groups and scroll contents), as a frame does first.
  void RefreshLayout();

  /// Where an object's rectangle shows, as a box in window pixels; false when it is not on a
  /// canvas that is shown (or on a world canvas without a camera).
  bool WindowRect(const Object& object, Rect& out);
  /// Whether a finger at the centre of the object's rectangle would reach it (or a child of it):
  /// it is shown, takes raycasts and nothing lies over it. The driver taps through this.
  bool IsTouchable(const Object& object);

  /// The component that takes typing (a text field), or null. A press anywhere else deselects it.
  /// The window shows the on-screen keyboard while there is one.
  Component* Selected() const { return selected_.Get(); }
  void Select(Component* component);

  /// Shows `popup` above everything else of its canvas and lets only it take fingers; a press outside
  /// it closes it (calling `onDismiss`) and goes no further. Drop-down lists use it.
  void OpenPopup(Object& popup, OwnedCallback<> onDismiss);
  void ClosePopup(const Object& popup);
  Object* Popup() const { return popup_.Get(); }

  // Kept by the canvases themselves.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

 private:
  /// One drawn or touchable graphic, as the last layout placed it.
  struct Node {
    Object* object;
    Graphic* graphic;
    Rect rect;      // layout rectangle, canvas pixels
    Affine matrix;  // layout rectangle to canvas pixels
    Color tint;     // inherited from canvas groups
    int clip;       // index into the canvas's clips, -1 none
    bool raycast;   // takes raycasts
    bool draw;      // false for a mask that hides its own graphic
    bool inPopup;
  };
  /// A canvas's nodes in drawing order, and the clip rectangles of its masks.
  struct CanvasNodes {
    Canvas* canvas;
    std::vector<Node> nodes;
    std::vector<Rect> clips;  // canvas pixels
  };
  /// What one finger pressed, hovers and drags.
  struct Finger {
    Ref<Canvas> canvas;
    std::vector<Ref<Object>> hovered;  // the hit object and its ancestors
    Ref<Object> downTarget, clickTarget, dragTarget;
    Vec2 pressWindow, lastWindow;
    bool dragging = false;
    bool dead = false;  // held across a scene change: it presses nothing until lifted
  };
  struct Walk;
  friend struct Walk;

  std::vector<Canvas*> SortedCanvases(bool screenOnly) const;
  void BuildCanvas(Canvas& canvas, CanvasNodes& out);
  void Emit(const CanvasNodes& nodes, const Affine& output, DrawList& out);
  void RebuildAll();
  Object* Hit(Vec2 window, Canvas** canvas, bool* inPopup, Graphic** graphic = nullptr);
  PointerEvent MakeEvent(int finger, const Finger& f, Vec2 window) const;
  void Hover(int finger, Finger& f, Object* hit, Vec2 window);
  void Press(int finger, Finger& f, Vec2 window);
  void Move(int finger, Finger& f, Vec2 window);
  void Release(int finger, Finger& f, Vec2 window);
  void Scroll();

  Engine& engine_;
  int passId_ = 0;
  std::vector<Canvas*> canvases_;  // in order of enabling
  std::vector<CanvasNodes> frame_;
  std::map<int, Finger> fingers_;
  bool dispatching_ = false;
  bool abandon_ = false;  // the scene changed during dispatch: forget every finger
  Ref<Component> selected_;
  Ref<Object> popup_;
  OwnedCallback<> onDismiss_;
  // Kept from frame to frame so that drawing allocates nothing: the canvas being drawn, one
  // graphic's triangles, and their copy moved into place.
  CanvasNodes drawn_;
  DrawList graphicScratch_;
  std::vector<Vertex> movedScratch_;
  std::vector<int> indexScratch_;
};

/// The first component of type H on `object` or its ancestors; `at` gets the object it sits on.
template <class H>
H* FindHandler(Object* object, Object** at = nullptr) {
  for (Object* o = object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActive()) {
        if (at) *at = o;
        return h;
      }
  return nullptr;
}

}  // namespace engine
