/*
 * One coroutine waits for the layout, measures the viewport, the row and the chosen button, then
 * slides the row horizontally and leaves its height alone.
 */
#include "ui/selectlevel/auto_layout.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "ui/selectlevel/map_item.h"

namespace nubo {

engine::Routine AutoLayout::IE_AutoLayout(engine::Ref<MapItem> mapItem) {
  co_await engine::EndOfFrame();
  auto* viewport = Find<engine::RectTransform>();
  if (!mapItem || !mapLayout || !viewport) co_return;
  mapLayout->ForceRefresh();
  auto* layout = mapLayout->Find<engine::RectTransform>();
  auto* button = mapItem->Find<engine::RectTransform>();
  if (!layout || !button) co_return;
  const float viewWidth = viewport->Size().x;
  const float contentWidth = layout->Size().x;
  if (viewWidth >= contentWidth) co_return;
  // View 800, row 2000, button at 1500 gives -1100, inside [-1200, 0]; a button at 1900 stops at
  // -1200. The width check above keeps the lower bound under the upper one, as clamp requires.
  const float x =
      std::clamp(viewWidth * 0.5f - button->AnchoredPosition().x, -(contentWidth - viewWidth), 0.f);
  layout->SetAnchoredPosition({x, layout->AnchoredPosition().y});
  mapLayout->ForceRefresh();
}

}  // namespace nubo
