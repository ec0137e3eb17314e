/*
 * Moves a screen between hidden and shown, either at once or through a delayed animation run by
 * its items. Animated calls go through Request, which replaces any earlier routine with one
 * Changing routine; that routine waits out the delay, starts the items and polls them until none
 * is moving. The state flips only after the delay, so tagetShow and delaying hold the pending
 * direction meanwhile.
 */
#include "toolkit/ui/menu_control.h"

#include <algorithm>

#include "engine/core/log.h"

#include "toolkit/ui/ui_time.h"

namespace nubo {

void MenuControl::OnCreate() {
  // A hidden item's object is switched off, and the screen's routines need the screen's own object on.
  for (const MenuItemData& item : items)
    if (item.Item() && &item.Item()->GetObject() == &GetObject())
      GetEngine().Log().Errorf("{}: a screen item must be a child of the screen, not the screen itself",
                               GetObject().Path());
  if (isShow)
    Set_Show();
  else
    Set_Hide();
}

void MenuControl::Cancel() {
  if (changing) Stop(changing);
  changing = 0;
  delaying = false;
}

void MenuControl::Set_Show() {
  Cancel();
  isShow = tagetShow = true;
  for (const MenuItemData& item : items) item.Set_Show();
}

void MenuControl::Set_Hide() {
  Cancel();
  isShow = tagetShow = false;
  for (const MenuItemData& item : items) item.Set_Hide();
}

void MenuControl::Changing_Show(float delay, Callback onComplete) {
  Request(true, delay, std::move(onComplete));
}

void MenuControl::Changing_Hide(float delay, Callback onComplete) {
  Request(false, delay, std::move(onComplete));
}

void MenuControl::Request(bool show, float delay, Callback onComplete) {
  // Where the screen is going: a request still in its delay has not changed isShow yet.
  const bool heading = delaying ? tagetShow : isShow;
  // During a delayed show, isShow is still false but heading is true: a second show is dropped,
  // while a hide goes on to cancel the first.
  if (heading == show) return;
  Cancel();
  tagetShow = show;
  delaying = true;
  const int request = ++requests;
  const engine::RoutineId id = Run(Changing(show, delay, std::move(onComplete)));
  // A callback run inside Run may make its own request; the count has then moved on, and storing
  // this id would overwrite the newer one.
  if (request == requests) changing = id;
}

bool MenuControl::AnyChanging() const {
  return std::any_of(items.begin(), items.end(), [](const MenuItemData& item) { return item.IsChanging(); });
}

engine::Routine MenuControl::Changing(bool show, float delay, Callback onComplete) {
  while (delay > 0) {
    delay -= UiDeltaTime(unScaleTime);
    co_await engine::EndOfFrame();
  }
  if (tagetShow != show) co_return;
  delaying = false;
  isShow = show;
  for (const MenuItemData& item : items) {
    // The item's Changing calls dereference it unchecked, so empty entries must be skipped here.
    if (!item.Item()) continue;
    Run(show ? item.Changing_Show(unScaleTime) : item.Changing_Hide(unScaleTime));
  }
  while (true) {
    if (isShow != show) co_return;
    if (!AnyChanging()) break;
    co_await engine::EndOfFrame();
  }
  // Cleared before the callback, so that a request made there does not stop the routine that is
  // calling it.
  changing = 0;
  if (onComplete) onComplete();
}

}  // namespace nubo
