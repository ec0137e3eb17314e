#include "ui/popups/rate_ui.h"

#include "toolkit/ui/menu_control.h"

namespace nubo {

void RateUI::Show() {
  if (MenuControl* menu = Find<MenuControl>()) menu->Changing_Show(0);
}

}  // namespace nubo
