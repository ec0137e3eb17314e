/*
 * Shows one gun as a shop offer and handles buying, earning and selecting it. Init() turns the
 * gun's stored state into buttons: owned gives select alone, uses left give coin and select, and
 * neither gives coin and advert. Each purchase or earned use changes gunData first, then calls
 * Init() to redraw and SetSelectGun() to store the choice and refresh the page and the store's gun
 * icon. gunIndex is shared by these steps and is set in Init().
 */
#include "ui/shop/item_weapon.h"

#include <string>

#include "data/game_data.h"
#include "data/user_data.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/localized/text_pattern.h"
#include "ui/frame/message_ui.h"
#include "ui/shop/frame_shop.h"
#include "ui/shop/frame_store.h"
#include "ui/shop/shop_decor.h"

namespace nubo {
namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->GetObject().SetActive(shown);
}

}  // namespace

void ItemWeapon::Describe(engine::Fields& fields) {
  fields("frameStore", frameStore);
  fields("gunData", gunData);
  fields("spriteBtnSelect", spriteBtnSelect);
  fields("spriteBtnSelected", spriteBtnSelected);
  fields("txtTitle", txtTitle);
  fields("imgIcon", imgIcon);
  fields("imgEffect", imgEffect);
  fields("btnCoin", btnCoin);
  fields("btnAds", btnAds);
  fields("btnSelect", btnSelect);
  fields("txtCoin", txtCoin);
  fields("txtAds", txtAds);
  fields("txtSelect", txtSelect);
  fields("txtTagBuyCoin", txtTagBuyCoin);
  fields("txtTagBuyAds", txtTagBuyAds);
  fields("effectRotation", effectRotation);
  fields.Handler("OnClick_Coin", [this] { OnClick_Coin(); });
  fields.Handler("OnClick_Ads", [this] { OnClick_Ads(); });
  fields.Handler("OnClick_Select", [this] { OnClick_Select(); });
}

void ItemWeapon::OnActive() { Init(); }

void ItemWeapon::Init() {
  if (!gunData) return;
  if (!imgBtnSelect && btnSelect) imgBtnSelect = btnSelect->GetObject().Find<engine::Image>();
  ShowText(txtTitle.Get(), LanguageText::GetValue_Title(LocalizedManager::Language(gunData->GunName())));
  if (imgIcon) imgIcon->SetSprite(ShopSprite(GetEngine(), gunData->Icon()));
  gunIndex = UserData::GetIndexOfGunData(gunData.Get());
  // A gun that UserData does not list has no index to select by, so it shows no buttons at all.
  if (gunIndex < 0) {
    SetShown(btnCoin, false);
    SetShown(btnAds, false);
    SetShown(btnSelect, false);
    return;
  }
  if (gunData->Own()) {
    SetShown(btnCoin, false);
    SetShown(btnAds, false);
    ShowSelect();
    return;
  }
  SetShown(btnCoin, true);
  if (txtCoin) txtCoin->SetText(std::to_string(gunData->PriceCoin()));
  ShowText(txtTagBuyCoin.Get(),
           LanguageText::GetValue_Sentence(LocalizedManager::Language(TEXT_TAG_FOREVER)));
  if (gunData->NumberUsing() <= 0) {
    SetShown(btnSelect, false);
    SetShown(btnAds, true);
    if (txtAds) {
      txtAds->SetText(FormatPattern(
          FORMAT_ADS, {std::to_string(gunData->NumberAds()), std::to_string(gunData->PriceVideo())}));
    }
    ShowText(txtTagBuyAds.Get(),
             LanguageText::GetValue_Sentence(LocalizedManager::Language(TEXT_TAG_ONE_ROUND)));
    return;
  }
  // With uses left the advert button goes, but the coin button stays, so the gun can still be
  // bought for good.
  SetShown(btnAds, false);
  ShowSelect();
}

void ItemWeapon::ShowSelect() {
  SetShown(btnSelect, true);
  // Read from UserData on each rebuild, so a card whose gun was replaced goes back to the plain
  // select look.
  const bool selected = gunIndex == UserData::GunSelectIndex();
  ShowText(txtSelect.Get(),
           LanguageText::GetValue_Upper(LocalizedManager::Language(selected ? TEXT_SELECTED : TEXT_SELECT)));
  if (imgBtnSelect) imgBtnSelect->SetSprite(selected ? spriteBtnSelected.Get() : spriteBtnSelect.Get());
}

// Unscaled time, because the shop sets the time scale to 0 over a level. The default of -180 gives
// a full turn in 2 seconds.
void ItemWeapon::Update() { SpinEffect(imgEffect.Get(), effectRotation, true); }

void ItemWeapon::OnClick_Coin() {
  Click();
  if (!gunData) return;
  const int price = gunData->PriceCoin();
  // An exact amount is enough: 500 coins against a price of 500 pass and leave 0.
  if (UserData::Coin() < price) {
    if (MessageUI* message = GetMessageUI()) message->Show_NotEnoughCoin();
    return;
  }
  UserData::AddCoin(-price);
  if (MessageUI* message = GetMessageUI()) message->Show_PurchaseSuccess();
  // Ownership is set before Init(), which picks the buttons by Own().
  gunData->SetOwn();
  Init();
  SetSelectGun();
  // The price is logged as a positive amount, with the sink flow marking it as spent. Level index
  // 0 is reported as 1.
  LogManager::LogResource(FlowType::sink, CurrencyType::Coin, price, LOG_WHERE, GameData::LevelSelect() + 1);
}

void ItemWeapon::OnClick_Ads() {
  Click();
  Tolvik::Quen_Manager::ShowRewarded(
      LOG_WHERE, GameData::LevelSelect() + 1,
      engine::OwnedCallback<bool>(*this, [this](bool earned) { OnComplete_RewardedAds(earned); }));
}

void ItemWeapon::OnComplete_RewardedAds(bool earned) {
  if (!earned || !gunData) return;
  // Counts the advert just watched. With a PriceVideo of 3 and 1 stored, count becomes 2 and the
  // text shows 2/3; the next advert makes 3, which adds one use, selects the gun and sets the
  // counter back to 0.
  int count = gunData->NumberAds() + 1;
  if (count >= gunData->PriceVideo()) {
    if (MessageUI* message = GetMessageUI()) message->Show_PurchaseSuccess();
    gunData->SetNumberUsing(gunData->NumberUsing() + 1);
    Init();
    SetSelectGun();
    count = 0;
  }
  // Stored on both paths: the raised count while adverts are still owed, or 0 once a use was
  // granted.
  gunData->SetNumberAds(count);
  if (txtAds) {
    txtAds->SetText(
        FormatPattern(FORMAT_ADS, {std::to_string(count), std::to_string(gunData->PriceVideo())}));
  }
}

void ItemWeapon::OnClick_Select() {
  Click();
  SetSelectGun();
}

void ItemWeapon::SetSelectGun() {
  // A gun without uses is refused, so the stored selection stays as it was.
  if (!gunData || gunData->NumberUsing() <= 0) return;
  UserData::SetSelectGunData(gunIndex);
  if (FrameShop* frame = GetFrameShop()) frame->Reactive();
  if (frameStore) frameStore->ReloadGunIcon();
}

}  // namespace nubo
