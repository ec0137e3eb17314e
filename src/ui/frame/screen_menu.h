#pragma once
/// Every screen's shown state is its menu control's, looked up on first use.

#include "engine/core/object.h"
#include "toolkit/sound/sound_ui.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// The menu control beside `screen`, kept in `menu` once found; null when the object has none.
inline MenuControl* ScreenMenu(const engine::Component& screen, engine::Ref<MenuControl>& menu) {
  if (!menu) menu = screen.GetObject().Find<MenuControl>();
  return menu.Get();
}

/// True while the screen's menu control says it is shown.
inline bool ScreenShown(const engine::Component& screen, engine::Ref<MenuControl>& menu) {
  const MenuControl* control = ScreenMenu(screen, menu);
  return control && control->IsShow();
}

/// A button handler's gate: true, after the click sound, while the screen is shown; else false and silent.
inline bool ScreenClick(const engine::Component& screen, engine::Ref<MenuControl>& menu) {
  if (!ScreenShown(screen, menu)) return false;
  if (SoundUI* click = SoundUI::Instance()) click->PlaySound_ButtonClick();
  return true;
}

}  // namespace nubo
