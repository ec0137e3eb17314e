#pragma once
/// The guard of every screen button: nothing unless the screen is shown, else the click sound first.

#include "engine/core/object.h"
#include "toolkit/sound/sound_ui.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

/// True when the button may act; plays the click then.
inline bool ScreenClick(const engine::Component& screen, engine::Ref<MenuControl>& menu) {
  if (!ScreenShown(screen, menu)) return false;
  if (SoundUI* sound = SoundUI::Instance()) sound->PlaySound_ButtonClick();
  return true;
}

}  // namespace nubo
