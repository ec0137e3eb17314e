#include "ui/popups/update_ui.h"

#include "toolkit/ui/menu_control.h"

namespace nubo {

bool UpdateUI::CheckShow() { return false; }

void UpdateUI::Show(Callback onClose) {
  if (MenuControl* menu = Find<MenuControl>()) menu->Changing_Show(0);
  if (onClose) onClose();
}

}  // namespace nubo
