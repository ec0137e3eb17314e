#include "toolkit/ui/item_active.h"

#include "toolkit/ui/ui_time.h"

namespace nubo {

void ItemActive::Set_Show() {
  isShow = true;
  GetObject().SetActive(true);
}

void ItemActive::Set_Hide() {
  isShow = false;
  GetObject().SetActive(false);
}

engine::Routine ItemActive::Changing_Show(float delay, bool unScaleTime) {
  return Changing(true, delay, unScaleTime);
}

engine::Routine ItemActive::Changing_Hide(float delay, bool unScaleTime) {
  return Changing(false, delay, unScaleTime);
}

engine::Routine ItemActive::Changing(bool show, float delay, bool unScaleTime) {
  // The routine runs on the menu control's object: it must not outlive this item.
  const engine::Ref<ItemActive> self = this;
  isChanging = true;
  isShow = show;
  while (IsShow() == show && delay > 0) {
    delay -= UiDeltaTime(unScaleTime);
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  if (IsShow() != show) co_return;  // a newer routine owns the item now
  GetObject().SetActive(IsShow());
  isChanging = false;
}

}  // namespace nubo
