#pragma once
/// A gun: bought with coins for good, or earned one use at a time by watching adverts.

#include "data/gun_scriptable.h"
#include "engine/assets/data_ref.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "ui/shop/shop_item.h"

namespace nubo {

class FrameStore;

class ItemWeapon final : public Shop::Item {
 public:
  static constexpr const char* LOG_WHERE = "ShopWeapon";
  static constexpr const char* FORMAT_ADS = "{0}/{1}";
  static constexpr const char* TEXT_SELECT = "SELECT";
  static constexpr const char* TEXT_SELECTED = "SELECTED";
  static constexpr const char* TEXT_TAG_FOREVER = "Forever";
  static constexpr const char* TEXT_TAG_ONE_ROUND = "1 Round";

  void Describe(engine::Fields& fields) override;
  void Update() override;

  void OnClick_Coin();
  void OnClick_Ads();
  void OnClick_Select();

 protected:
  void OnActive() override;

 private:
  /// Rebuilds the buttons from the gun's stored state.
  void Init();
  void SetSelectGun();
  void ShowSelect();
  void OnComplete_RewardedAds(bool earned);

  engine::Ref<FrameStore> frameStore;
  engine::DataRef<GunScriptable> gunData;
  engine::SpriteRef spriteBtnSelect, spriteBtnSelected;
  engine::Ref<engine::UiText> txtTitle;
  engine::Ref<engine::Image> imgIcon, imgEffect;
  engine::Ref<engine::Button> btnCoin, btnAds, btnSelect;
  engine::Ref<engine::UiText> txtCoin, txtAds, txtSelect, txtTagBuyCoin, txtTagBuyAds;
  float effectRotation = -180;  // degrees per second
  engine::Ref<engine::Image> imgBtnSelect;
  int gunIndex = -1;
};

}  // namespace nubo
