#include "ui/luckywheel/lucky_wheel_ui.h"

#include "toolkit/ui/menu_control.h"

namespace nubo {

void LuckyWheelUI::Show() {
  if (MenuControl* menu = Find<MenuControl>()) menu->Changing_Show(0);
}

}  // namespace nubo
