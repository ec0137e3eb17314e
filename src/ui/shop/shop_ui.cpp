#include "ui/shop/shop_ui.h"

namespace nubo {

void ShopUI::Show(GameControl*) {
  if (MenuControl* menu = Find<MenuControl>()) menu->Changing_Show(0);
}

}  // namespace nubo
