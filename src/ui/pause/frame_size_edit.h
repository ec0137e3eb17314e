#pragma once
/// The layout editor's size slider.

#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace nubo {

/// A filled bar with a handle: the fill maps [`minSize`, `maxSize`] canvas pixels onto 0..1. The
/// handle is a child of the bar anchored at its left edge, so its anchored x is the filled width.
class FrameSizeEdit final : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::DragHandler {
 public:
  void Describe(engine::Fields& fields) override;

  void OnPointerDown(const engine::PointerEvent& event) override { ChangePosition(event); }
  void OnDrag(const engine::PointerEvent& event) override { ChangePosition(event); }

  float Size() const;
  void SetSize(float value);

  /// Shows the slider's panel at `size`; a size out of range is clamped and sent on at once.
  void OnChange_Begin(float size);
  void OnChange_End();

 private:
  void ChangePosition(const engine::PointerEvent& event);
  float BarWidth() const;
  void SetPanelShown(bool on);

  engine::Ref<engine::Image> imgProccess;
  engine::Ref<engine::RectTransform> rectTfAncho;
  float minSize = 0, maxSize = 1;
  engine::Event onChange;
  engine::Ref<engine::RectTransform> recTfProccess;
  float sizeRange = 1;
};

}  // namespace nubo
