/*
 * Keeps the bar's fill, the handle's anchored x and a size in canvas pixels in step. SetSize goes
 * from size to fill and handle, while a tap or drag goes from handle to fill and fires onChange.
 * OnChange_Begin must run first, since it finds the bar's rect and works out sizeRange, which the
 * other methods read.
 */
#include "ui/pause/frame_size_edit.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace nubo {

void FrameSizeEdit::Describe(engine::Fields& fields) {
  fields("imgProccess", imgProccess);
  fields("rectTfAncho", rectTfAncho);
  fields("minSize", minSize);
  fields("maxSize", maxSize);
  fields("onChange", onChange);
}

float FrameSizeEdit::BarWidth() const { return recTfProccess ? recTfProccess->Size().x : 0; }

// With sizes 80 to 240, a fill of 0.25 gives 80 + 0.25 * 160 = 120.
float FrameSizeEdit::Size() const {
  const float fill = imgProccess ? imgProccess->FillAmount() : 0;
  return minSize + fill * sizeRange;
}

void FrameSizeEdit::SetSize(float value) {
  const float clamped = std::clamp(value, minSize, maxSize);
  // An empty range would divide by zero, so the bar then stays at 0.
  const float fill = sizeRange > 0 ? (clamped - minSize) / sizeRange : 0;
  if (imgProccess) imgProccess->SetFillAmount(fill);
  if (rectTfAncho) rectTfAncho->SetAnchoredPosition({fill * BarWidth(), rectTfAncho->AnchoredPosition().y});
}

void FrameSizeEdit::OnChange_Begin(float size) {
  if (imgProccess) recTfProccess = imgProccess->GetObject().Find<engine::RectTransform>();
  sizeRange = maxSize - minSize;
  SetSize(size);
  // SetSize itself fires nothing, so listeners learn of a clamped size here.
  if (std::clamp(size, minSize, maxSize) != size) onChange.Invoke();
  SetPanelShown(true);
}

void FrameSizeEdit::OnChange_End() { SetPanelShown(false); }

void FrameSizeEdit::SetPanelShown(bool on) {
  if (engine::Object* panel = GetObject().Parent()) panel->SetActive(on);
}

void FrameSizeEdit::ChangePosition(const engine::PointerEvent& event) {
  engine::Vec2 point;
  if (!event.canvas || !rectTfAncho || !event.canvas->ScreenToCanvas(event.screenPosition, point)) return;
  const engine::Vec2 handle = rectTfAncho->PivotPosition();
  // Only x follows the pointer; the result is then read back in anchored coordinates, where 0 to
  // width are the bar's ends.
  if (point.x != handle.x) rectTfAncho->SetPivotPosition({point.x, handle.y});
  const float width = BarWidth();
  const float x = std::clamp(rectTfAncho->AnchoredPosition().x, 0.f, width);
  rectTfAncho->SetAnchoredPosition({x, rectTfAncho->AnchoredPosition().y});
  if (imgProccess) imgProccess->SetFillAmount(width > 0 ? x / width : 0);
  onChange.Invoke();
}

}  // namespace nubo
