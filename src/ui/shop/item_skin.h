/*
 * Declares two offers built on Shop::Item, a real skin and a placeholder without buttons. Both
 * fill in their look in OnActive() and turn their glow in Update().
 */
#pragma once
/// A hero skin: unlocked by one advert, then selectable.

#include "data/skin_scriptable.h"
#include "engine/anim/ui_skeleton.h"
#include "engine/assets/data_ref.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "ui/shop/shop_item.h"

namespace nubo {

class ItemSkin final : public Shop::Item {
 public:
  static constexpr const char* LOG_WHERE = "ShopSin";
  static constexpr const char* TEXT_SELECT = "SELECT";
  static constexpr const char* TEXT_SELECTED = "SELECTED";
  static constexpr const char* TEXT_UNLOCK = "Unlock";
  /// The selected skin's picture plays a little slower, to set it apart.
  static constexpr float kSelectedTimeScale = 0.75f;

  void Describe(engine::Fields& fields) override;
  void Update() override;

  void OnClick_Select();
  void OnClick_UnlockAds();

 protected:
  void OnActive() override;

 private:
  // Shared end of the select button and the advert reward; it does nothing while the skin is
  // unowned.
  void SetSelectSkin();
  void OnComplete_RewardedAds(bool earned);
  void Play(const std::string& animation, float timeScale);

  // The skin on offer. Without it OnActive() leaves the item as it is and both buttons only click.
  engine::DataRef<SkinScriptable> skinData;
  engine::Ref<engine::UiSkeleton> skeSkin;
  // Animation names for skeSkin; Describe() lists both as fields, so these are defaults.
  std::string anim_Select = "idle";
  std::string anim_Selected = "win";
  engine::Ref<engine::Image> imgEffect;
  engine::Ref<engine::UiText> txtTitle;
  engine::Ref<engine::Button> btnSelect, btnUnlockAds;
  engine::Ref<engine::UiText> txtSelect, txtUnlockAds;
  engine::SpriteRef spriteBtnSelect, spriteBtnSelected;
  // Found under btnSelect on the first OnActive(), not listed in Describe().
  engine::Ref<engine::Image> imgBtnSelect;
  // Position of skinData in UserData's skins, refreshed by each OnActive() and compared with the
  // stored selection.
  int skinIndex = -1;
};

/// The place of skins still to come.
class ItemSkinComingSoon final : public Shop::Item {
 public:
  static constexpr const char* TEXT_COMING_SOON = "Coming Soon";

  void Describe(engine::Fields& fields) override {
    fields("imgEffect", imgEffect);
    fields("txtComingSoon", txtComingSoon);
  }
  void Update() override;

 protected:
  void OnActive() override;

 private:
  engine::Ref<engine::Image> imgEffect;
  engine::Ref<engine::UiText> txtComingSoon;
};

}  // namespace nubo
