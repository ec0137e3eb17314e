#pragma once
/// A viewport whose content slides under the finger and the wheel.

#include <span>

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// What a scroll view does at the ends of its content.
enum class MovementType { Unrestricted, Elastic, Clamped };
inline std::span<const char* const> EnumNames(MovementType) {
  static constexpr const char* kNames[] = {"Unrestricted", "Elastic", "Clamped"};
  return kNames;
}

/// Moves its content's anchored position by drags and wheel turns, on the axes allowed. Elastic
/// content may be pulled past its edges with growing resistance and springs back when let go;
/// clamped content stops at them. A let-go drag glides on and slows down. Runs in unscaled time,
/// so lists scroll while the game is paused.
class ScrollRect final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler,
                         public PointerDownHandler {
 public:
  void Describe(Fields& fields) override {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movementType", movementType);
    fields("elasticity", elasticity);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    fields("wheelStep", wheelStep);
  }
  void LateUpdate() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  RectTransform* Content() const { return content.Get(); }
  void SetContent(RectTransform* rt) { content = rt; }
  /// The viewport: its own rectangle unless set.
  RectTransform* Viewport() const;
  void SetAxes(bool h, bool v) {
    horizontal = h;
    vertical = v;
  }
  void SetMovementType(MovementType m) { movementType = m; }
  MovementType GetMovementType() const { return movementType; }
  void SetInertia(bool on) { inertia = on; }
  /// Canvas pixels per second.
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  /// How far the content, moved by `delta`, lies outside where it may rest (canvas pixels).
  Vec2 OutOfBounds(Vec2 delta) const;

 private:
  Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float wheelStep = 60;             // canvas pixels per wheel notch

  Vec2 velocity_;
  Vec2 pointerStart_, contentStart_, lastPosition_;
  bool dragging_ = false;
  bool tracked_ = false;
};

}  // namespace engine
