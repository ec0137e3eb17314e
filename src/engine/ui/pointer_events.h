#pragma once
/// What the UI tells components about fingers: small interfaces a component implements to hear them.

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Canvas;

/// One finger's event. Positions are in the receiving canvas's pixels (x right, y down).
struct PointerEvent {
  int finger = 0;
  Vec2 position;        // where the finger is now
  Vec2 pressPosition;   // where it went down
  Vec2 delta;           // movement since the last event of this finger
  Vec2 screenPosition;  // window pixels, for code that works in the window
  float scroll = 0;     // wheel notches, positive away from the user
  /// The canvas that was hit: it turns window pixels into its own (the event camera, for world canvases).
  Canvas* canvas = nullptr;
};

/// A finger went down on this object or one of its children.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The finger that went down here was lifted, wherever it is now.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Down and up on the same object without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A finger slid onto this object (or went down on it).
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// A finger slid off this object (or was lifted over it).
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A finger that went down here moved further than the drag threshold.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Each move of a dragging finger.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// The dragging finger was lifted.
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// The mouse wheel turned over this object.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Takes the keyboard's typing while selected (text fields). A press elsewhere deselects it.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

/// A C++ callback that names its owner and does nothing once the owner is gone.
template <class... Args>
class OwnedCallback {
 public:
  OwnedCallback() = default;
  template <class Owner>
  OwnedCallback(const Owner& owner, std::function<void(Args...)> call)
      : life_(owner.Life()), call_(std::move(call)), owned_(true) {}
  /// A callback without an owner, for tests and engine code that outlives the widget.
  explicit OwnedCallback(std::function<void(Args...)> call) : call_(std::move(call)) {}

  void operator()(Args... args) const {
    if (!call_ || (owned_ && life_.expired())) return;
    auto keep = call_;  // the call may replace this callback
    keep(args...);
  }
  explicit operator bool() const { return call_ && !(owned_ && life_.expired()); }

 private:
  std::weak_ptr<const char> life_;
  std::function<void(Args...)> call_;
  bool owned_ = false;
};

}  // namespace engine
