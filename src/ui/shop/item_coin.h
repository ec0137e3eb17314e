#pragma once
/// Free coins for watching an advert.

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "ui/shop/shop_item.h"

namespace nubo {

class ItemCoin final : public Shop::Item {
 public:
  static constexpr const char* LOG_WHERE = "ShopCoin";

  void Describe(engine::Fields& fields) override;
  void Update() override;
  void OnClick_Ads();

 protected:
  void OnActive() override;

 private:
  void OnComplete_RewardedAds(bool earned);

  engine::Ref<engine::UiText> txtTitle, txtValue;
  engine::Ref<engine::Image> imgIcon, imgEffect;
  engine::Ref<engine::Button> btnAds;
  std::string title;
  int value = 0;  // coins paid for one advert
  engine::SpriteRef spriteIcon;
  float effectRotation = -180;  // degrees per second
};

}  // namespace nubo
