/*
 * Sells one kind of booster in two ways that meet in AddValue. Coins pay at once; adverts add to a
 * stored count that pays out when it reaches numberAds. OnActive must run before either tap,
 * because it builds the key under which that count is kept and raises the amount to at least 1.
 */
#include "ui/shop/item_skill.h"

#include <algorithm>
#include <string>

#include "data/game_data.h"
#include "data/store.h"
#include "data/user_data.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/localized/text_pattern.h"
#include "ui/frame/message_ui.h"
#include "ui/shop/shop_decor.h"

namespace nubo {

// The names stand in the order of the enum's values, 0 and 1. The array is static, so the returned
// span stays valid after the call.
std::span<const char* const> EnumNames(SkillType) {
  static constexpr const char* kNames[] = {"ItemSuper", "ItemGun"};
  return kNames;
}

void ItemSkill::Describe(engine::Fields& fields) {
  fields("skillType", skillType);
  fields("txtTitle", txtTitle);
  fields("imgIcon", imgIcon);
  fields("imgEffect", imgEffect);
  fields("btnCoin", btnCoin);
  fields("btnAds", btnAds);
  fields("txtCoin", txtCoin);
  fields("txtAds", txtAds);
  fields("numberCoin", numberCoin);
  fields("numberAds", numberAds);
  fields("value", value);
  fields("icon", icon);
  fields("effectRotation", effectRotation);
  fields.Handler("OnClick_Coin", [this] { OnClick_Coin(); });
  fields.Handler("OnClick_Ads", [this] { OnClick_Ads(); });
}

// Nothing stored yet reads as 0 adverts.
int ItemSkill::CurrentNumberAds() const { return store::GetInt(keyNumberAds, 0); }

void ItemSkill::OnActive() {
  // An object named "Gun" keeps its count under "ShopUI.SKILL.Gun". Items with the same name share
  // a count, and renaming the object starts a new one.
  keyNumberAds = FormatPattern(FORMAT_KEY_NUMBER_ADS, {GetObject().Name()});
  value = std::max(1, value);
  const std::string word =
      LocalizedManager::Language(skillType == SkillType::ItemGun ? TEXT_GUN : TEXT_SUPER);
  // Three gun boosters give "+3 " and the translated word, which then passes through
  // GetValue_Upper.
  ShowText(txtTitle.Get(),
           LanguageText::GetValue_Upper(FormatPattern(FORMAT_TITLE, {std::to_string(value), word})));
  if (imgIcon) imgIcon->SetSprite(icon.Get());
  if (txtCoin) txtCoin->SetText(std::to_string(numberCoin));
  WriteAds(CurrentNumberAds());
  if (btnCoin) btnCoin->GetObject().SetActive(true);
  if (btnAds) btnAds->GetObject().SetActive(true);
}

void ItemSkill::Update() { SpinEffect(imgEffect.Get(), effectRotation, true); }

void ItemSkill::WriteAds(int count) {
  if (txtAds) txtAds->SetText(FormatPattern(FORMAT_ADS, {std::to_string(count), std::to_string(numberAds)}));
}

void ItemSkill::OnClick_Coin() {
  Click();
  // A balance equal to the price is enough: 100 coins buy an offer of 100 and leave 0. This check
  // comes before anything is taken, so a refusal changes nothing.
  if (UserData::Coin() < numberCoin) {
    if (MessageUI* message = GetMessageUI()) message->Show_NotEnoughCoin();
    return;
  }
  UserData::AddCoin(-numberCoin);
  AddValue();
  // Logged as coins spent, with the price as a positive number although the wallet was changed by
  // its negative.
  LogManager::LogResource(FlowType::sink, CurrencyType::Coin, numberCoin, LOG_WHERE,
                          GameData::LevelSelect() + 1);
}

void ItemSkill::OnClick_Ads() {
  Click();
  Tolvik::Quen_Manager::ShowRewarded(
      LOG_WHERE, GameData::LevelSelect() + 1,
      engine::OwnedCallback<bool>(*this, [this](bool earned) { OnComplete_RewardedAds(earned); }));
}

void ItemSkill::OnComplete_RewardedAds(bool earned) {
  // An unfinished advert leaves the count as it was.
  if (!earned) return;
  int count = CurrentNumberAds() + 1;
  // With numberAds at 3, the first two adverts store 1 and 2; the third pays and stores 0. At 1 or
  // less, every earned advert pays.
  if (count >= numberAds) {
    AddValue();
    count = 0;
  }
  // Saved after the payout decision, so the store and the text both get the count already reset.
  store::SetInt(keyNumberAds, count);
  WriteAds(count);
}

void ItemSkill::AddValue() {
  // The message is optional; the boosters are added without it too.
  MessageUI* message = GetMessageUI();
  if (skillType == SkillType::ItemGun) {
    UserData::AddItemGun(value);
    if (message) message->Show_GetWeapon(value);
  } else {
    UserData::AddItemSuper(value);
    if (message) message->Show_GetNubo(value);
  }
}

}  // namespace nubo
