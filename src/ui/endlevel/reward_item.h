#pragma once
/// One amount of the reward roulette: a panel that lights up while the roulette's highlight is on it.

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace nubo {

/// Its coins are scene data.
class RewardItem final : public engine::Component {
 public:
  static constexpr const char* FORMAT_TEXT_COIN = "+{0}";

  void Describe(engine::Fields& fields) override {
    fields("imgPanel", imgPanel);
    fields("txtCoin", txtCoin);
    fields("spritePanelSelect", spritePanelSelect);
    fields("spritePanelUnselect", spritePanelUnselect);
    fields("coin", coin);
  }

  int Coin() const { return coin; }
  bool IsSelect() const { return isSelect; }
  void SetSelect(bool select);
  /// Its amount shown, and not highlighted.
  void Reload();

 private:
  engine::Ref<engine::Image> imgPanel;
  engine::Ref<engine::UiText> txtCoin;
  engine::SpriteRef spritePanelSelect, spritePanelUnselect;
  int coin = 0;
  bool isSelect = false;
};

}  // namespace nubo
