/*
 * Writes the item's coin amount and swaps its panel sprite with the highlight; Reload also clears
 * the highlight, ready for a new run.
 */
#include "ui/endlevel/reward_item.h"

#include <string>

#include "toolkit/localized/localized_manager.h"

namespace nubo {

void RewardItem::SetSelect(bool select) {
  isSelect = select;
  if (imgPanel) imgPanel->SetSprite(select ? spritePanelSelect.Get() : spritePanelUnselect.Get());
}

void RewardItem::Reload() {
  if (txtCoin) txtCoin->SetText(LocalizedManager::Format(FORMAT_TEXT_COIN, {std::to_string(coin)}));
  SetSelect(false);
}

}  // namespace nubo
