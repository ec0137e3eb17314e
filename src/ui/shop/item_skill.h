#pragma once
/// A stored booster: bought with coins, or earned by watching a number of adverts.

#include <span>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "ui/shop/shop_item.h"

namespace nubo {

/// Which booster an offer stores: the grow booster or the gun booster.
enum class SkillType { ItemSuper = 0, ItemGun = 1 };
std::span<const char* const> EnumNames(SkillType);

class ItemSkill final : public Shop::Item {
 public:
  static constexpr const char* LOG_WHERE = "ShopSkill";
  /// The adverts watched toward the next reward, by the item object's name.
  static constexpr const char* FORMAT_KEY_NUMBER_ADS = "ShopUI.SKILL.{0}";
  static constexpr const char* TEXT_SUPER = "Nubo";
  static constexpr const char* TEXT_GUN = "Weapon";
  static constexpr const char* FORMAT_TITLE = "+{0} {1}";
  static constexpr const char* FORMAT_ADS = "{0}/{1}";

  void Describe(engine::Fields& fields) override;
  void Update() override;

  void OnClick_Coin();
  void OnClick_Ads();
  int CurrentNumberAds() const;

 protected:
  void OnActive() override;

 private:
  void OnComplete_RewardedAds(bool earned);
  void AddValue();
  void WriteAds(int count);

  SkillType skillType = SkillType::ItemSuper;
  engine::Ref<engine::UiText> txtTitle;
  engine::Ref<engine::Image> imgIcon, imgEffect;
  engine::Ref<engine::Button> btnCoin, btnAds;
  engine::Ref<engine::UiText> txtCoin, txtAds;
  int numberCoin = 0;  // price in coins
  int numberAds = 1;   // adverts per reward
  int value = 1;       // boosters per purchase
  engine::SpriteRef icon;
  float effectRotation = -180;  // degrees per second
  std::string keyNumberAds;
};

}  // namespace nubo
