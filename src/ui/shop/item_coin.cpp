/*
 * Offers one advert for a number of coins. OnActive settles the amount and writes it on the item,
 * a tap asks for a rewarded advert, and its result comes back to OnComplete_RewardedAds. The
 * amount lives in `value`, so the text, the message, the payment and the log all read the same
 * field.
 */
#include "ui/shop/item_coin.h"

#include <algorithm>
#include <string>

#include "data/game_data.h"
#include "data/user_data.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "toolkit/localized/localized_manager.h"
#include "ui/frame/message_ui.h"
#include "ui/shop/shop_decor.h"

namespace nubo {

void ItemCoin::Describe(engine::Fields& fields) {
  fields("txtTitle", txtTitle);
  fields("txtValue", txtValue);
  fields("imgIcon", imgIcon);
  fields("imgEffect", imgEffect);
  fields("btnAds", btnAds);
  fields("title", title);
  fields("value", value);
  fields("spriteIcon", spriteIcon);
  fields("effectRotation", effectRotation);
  fields.Handler("OnClick_Ads", [this] { OnClick_Ads(); });
}

void ItemCoin::OnActive() {
  // Without remote data this is the amount paid, so a negative setting becomes 0.
  value = std::max(0, value);
  if (txtTitle) txtTitle->SetText(LocalizedManager::Language(title));
  if (imgIcon) imgIcon->SetSprite(spriteIcon.Get());
  if (const auto& remote = RemoteConfigManager::Config().data) {
    // Remote data replaces the item's own amount with a random one, drawn anew each time OnActive
    // runs. It has to happen before the text is written.
    value = GetEngine().GameRandom().Range(remote->Android_ADS_Reward_Free_Coin_Min,
                                           remote->Android_ADS_Reward_Free_Coin_Max);
  }
  if (txtValue) txtValue->SetText(std::to_string(value));
  if (btnAds) btnAds->GetObject().SetActive(true);
}

void ItemCoin::Update() { SpinEffect(imgEffect.Get(), effectRotation, true); }

void ItemCoin::OnClick_Ads() {
  Click();
  // Level indexes start at 0, so the level passed on is one higher: index 4 is sent as 5.
  Tolvik::Quen_Manager::ShowRewarded(
      LOG_WHERE, GameData::LevelSelect() + 1,
      engine::OwnedCallback<bool>(*this, [this](bool earned) { OnComplete_RewardedAds(earned); }));
}

void ItemCoin::OnComplete_RewardedAds(bool earned) {
  // An advert that earned nothing pays nothing, shows no message and logs nothing.
  if (!earned) return;
  if (MessageUI* message = GetMessageUI()) message->Show_GetCoin(value);
  UserData::AddCoin(value);
  LogManager::LogResource(FlowType::source, CurrencyType::Coin, value, LOG_WHERE,
                          GameData::LevelSelect() + 1);
}

}  // namespace nubo
