/*
 * Shows one hero skin as a shop offer and carries out its two buttons. OnActive() rebuilds the
 * look from skinData and UserData, with the select button for an owned skin and the advert button
 * for any other. A press on select, or an earned advert, ends in SetSelectSkin(), which stores
 * skinIndex and has the page refresh through Reactive(). That index is looked up in OnActive(), so
 * it must run before a press can count.
 */
#include "ui/shop/item_skin.h"

#include "data/game_data.h"
#include "data/user_data.h"
#include "services/quen_manager.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "ui/frame/message_ui.h"
#include "ui/shop/frame_shop.h"
#include "ui/shop/shop_decor.h"

namespace nubo {
namespace {

std::string Upper(const char* text) { return LanguageText::GetValue_Upper(LocalizedManager::Language(text)); }

}  // namespace

void ItemSkin::Describe(engine::Fields& fields) {
  fields("skinData", skinData);
  fields("skeSkin", skeSkin);
  fields("anim_Select", anim_Select);
  fields("anim_Selected", anim_Selected);
  fields("imgEffect", imgEffect);
  fields("txtTitle", txtTitle);
  fields("btnSelect", btnSelect);
  fields("btnUnlockAds", btnUnlockAds);
  fields("txtSelect", txtSelect);
  fields("txtUnlockAds", txtUnlockAds);
  fields("spriteBtnSelect", spriteBtnSelect);
  fields("spriteBtnSelected", spriteBtnSelected);
  fields.Handler("OnClick_Select", [this] { OnClick_Select(); });
  fields.Handler("OnClick_UnlockAds", [this] { OnClick_UnlockAds(); });
}

// The time scale is set on every call; otherwise the slower 0.75 of a selected skin would stay on
// after another skin is chosen.
void ItemSkin::Play(const std::string& animation, float timeScale) {
  if (!skeSkin) return;
  skeSkin->SetAnimation(0, animation, true);
  skeSkin->SetTimeScale(timeScale);
}

void ItemSkin::OnActive() {
  if (!skinData) return;
  // Looked up once and kept, since Describe() does not list this image as a field.
  if (!imgBtnSelect && btnSelect) imgBtnSelect = btnSelect->GetObject().Find<engine::Image>();
  ShowText(txtTitle.Get(), LanguageText::GetValue_Upper(skinData->SkinName()));
  skinIndex = UserData::GetIndexOfSkinData(skinData.Get());
  const bool owned = skinData->Own();
  if (btnSelect) btnSelect->GetObject().SetActive(owned);
  if (btnUnlockAds) btnUnlockAds->GetObject().SetActive(!owned);
  // An unowned skin stops here: its select button is hidden, so that button's text and sprite need
  // no update.
  if (!owned) {
    Play(anim_Select, 1);
    ShowText(txtUnlockAds.Get(), Upper(TEXT_UNLOCK));
    return;
  }
  const bool selected = skinIndex == UserData::SkinSelectIndex();
  Play(selected ? anim_Selected : anim_Select, selected ? kSelectedTimeScale : 1);
  ShowText(txtSelect.Get(), Upper(selected ? TEXT_SELECTED : TEXT_SELECT));
  if (imgBtnSelect) imgBtnSelect->SetSprite(selected ? spriteBtnSelected.Get() : spriteBtnSelect.Get());
}

// At -30 degrees a second a full turn takes 12 seconds of game time, and the glow stands still
// while game time is stopped.
void ItemSkin::Update() { SpinEffect(imgEffect.Get(), kSkinEffectRotation, false); }

void ItemSkin::OnClick_Select() {
  Click();
  if (skinIndex == UserData::SkinSelectIndex()) return;
  SetSelectSkin();
}

void ItemSkin::SetSelectSkin() {
  if (!skinData || !skinData->Own()) return;
  UserData::SetSelectSkinData(skinIndex);
  if (FrameShop* frame = GetFrameShop()) frame->Reactive();
}

void ItemSkin::OnClick_UnlockAds() {
  Click();
  if (!skinData || skinData->Own()) return;
  Tolvik::Quen_Manager::ShowRewarded(
      LOG_WHERE, GameData::LevelSelect() + 1,
      engine::OwnedCallback<bool>(*this, [this](bool earned) { OnComplete_RewardedAds(earned); }));
}

void ItemSkin::OnComplete_RewardedAds(bool earned) {
  if (!earned || !skinData) return;
  // Unlock() has to come before SetSelectSkin(), which returns early for a skin that is not owned.
  skinData->Unlock();
  SetSelectSkin();
  if (MessageUI* message = GetMessageUI()) message->Show_UnlockSuccess();
}

void ItemSkinComingSoon::OnActive() {
  ShowText(txtComingSoon.Get(), LanguageText::GetValue_Upper(LocalizedManager::Language(TEXT_COMING_SOON)));
}

void ItemSkinComingSoon::Update() { SpinEffect(imgEffect.Get(), kSkinEffectRotation, false); }

}  // namespace nubo
