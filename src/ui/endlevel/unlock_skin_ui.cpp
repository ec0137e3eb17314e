/*
 * Offers a skin when the selected level calls for one, and hands on through a stored callback when
 * the offer is over. Show keeps the callback, then either passes straight on through Hide or
 * starts the offer; closing it and earning the advert end in Hide as well. CheckShow leaves its
 * choice in skinSelect, which Showing and OnComplete_Ads then rely on.
 */
#include "ui/endlevel/unlock_skin_ui.h"

#include "data/game_data.h"
#include "data/user_data.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "toolkit/localized/language_text.h"
#include "ui/frame/localized_text.h"
#include "ui/frame/screen_menu.h"

namespace nubo {
namespace {

void SetShown(const engine::Ref<engine::UiSkeleton>& picture, bool shown) {
  if (picture) picture->GetObject().SetActive(shown);
}

}  // namespace

void UnlockSkinUI::Describe(engine::Fields& fields) {
  fields("messageUI", messageUI);
  fields("ske_Nubo", ske_Nubo);
  fields("ske_Mommy", ske_Mommy);
  fields("skinData_Nubo", skinData_Nubo);
  fields("skinData_Mommy", skinData_Mommy);
  fields("txtMessage", txtMessage);
  fields("txtUnlock", txtUnlock);
  fields("btnClose", btnClose);
  fields.Handler("OnClick_Buy", [this] { OnClick_Buy(); });
  fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
}

int UnlockSkinUI::LevelUnlock_Nubo() {
  return RemoteConfigManager::Value(&DataRemote::Android_UnlockSkin_Nubo_Level, kLevelUnlockNubo);
}

int UnlockSkinUI::LevelUnlock_Mommy() {
  return RemoteConfigManager::Value(&DataRemote::Android_UnlockSkin_Mommy_Level, kLevelUnlockMommy);
}

void UnlockSkinUI::Show(engine::OwnedCallback<> onHideCall) {
  // Stored before the check, because Hide takes the callback from here even when nothing is
  // offered.
  onHide = std::move(onHideCall);
  if (!CheckShow(GameData::LevelSelect())) {
    Hide();
    return;
  }
  // Needs the skinSelect that CheckShow has just set; the index is kept for OnComplete_Ads, which
  // selects the skin by it.
  skinIndex = UserData::GetIndexOfSkinData(skinSelect);
  Run(Showing());
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

// The level must match exactly: with the default levels 1 and 6, level 2 offers nothing. Nubo is
// tested first, so if both levels were set alike, Mommy would be offered there only once Nubo is
// owned.
bool UnlockSkinUI::CheckShow(int level) {
  // Ownership is read each time: a skin bought in the shop meanwhile is never offered.
  if (level == LevelUnlock_Nubo() && skinData_Nubo && !skinData_Nubo->Own()) {
    skinSelect = skinData_Nubo.Get();
    SetShown(ske_Nubo, true);
    SetShown(ske_Mommy, false);
  } else if (level == LevelUnlock_Mommy() && skinData_Mommy && !skinData_Mommy->Own()) {
    skinSelect = skinData_Mommy.Get();
    SetShown(ske_Nubo, false);
    SetShown(ske_Mommy, true);
  } else {
    skinSelect = nullptr;
  }
  return skinSelect != nullptr;
}

// skinSelect must not be null here; Show starts this only after CheckShow has returned true.
engine::Routine UnlockSkinUI::Showing() {
  if (btnClose) btnClose->GetObject().SetActive(false);
  SetLocalizedText(txtMessage.Get(), LocalizedManager::Format(FORMAT_MESAGE, {skinSelect->SkinName()}));
  SetLocalizedText(txtUnlock.Get(), LanguageText::GetValue_Upper(LocalizedManager::Language(TEXT_UNLOCK)));
  co_await engine::Seconds(kCloseDelay);
  if (btnClose) btnClose->GetObject().SetActive(true);
}

void UnlockSkinUI::Hide() {
  // The chain goes on once, however many ways the offer ends.
  engine::OwnedCallback<> next = std::move(onHide);
  // Cleared before the callback runs, not after, so that a new callback stored during that run is
  // not wiped.
  onHide = {};
  next();
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

void UnlockSkinUI::OnClick_Buy() {
  if (!ScreenClick(*this, menuAnim)) return;
  Tolvik::Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect() + 1,
                                     {*this, [this](bool isSuccess) { OnComplete_Ads(isSuccess); }});
}

void UnlockSkinUI::OnClick_Close() {
  if (!ScreenClick(*this, menuAnim)) return;
  Hide();
}

void UnlockSkinUI::OnComplete_Ads(bool isSuccess) {
  // An unearned advert leaves the offer open and skinSelect set, so it can be tried again.
  if (!isSuccess || !skinSelect) return;
  skinSelect->Unlock();
  UserData::SetSelectSkinData(skinIndex);
  // With the choice cleared, a second success result would stop at the check above and unlock
  // nothing.
  skinSelect = nullptr;
  if (messageUI) messageUI->Show_UnlockSuccess();
  Hide();
}

}  // namespace nubo
