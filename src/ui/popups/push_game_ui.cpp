#include "ui/popups/push_game_ui.h"

#include "toolkit/ui/menu_control.h"

namespace nubo {

bool PushGameUI::CheckShow() const { return false; }

void PushGameUI::Show(int) {
  if (MenuControl* menu = Find<MenuControl>()) menu->Changing_Show(0);
}

}  // namespace nubo
