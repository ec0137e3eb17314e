/*
 * Offers the current game from Quen_Manager and pays coins when the player opens it. CheckShow
 * decides whether the popup is due, and Show records the play count, fills in the offer and starts
 * the delayed "no" button. Accepting marks the offer as taken, opens the link, pays and logs the
 * coins; both answers end in Hide.
 */
#include "ui/popups/push_game_ui.h"

#include <string>

#include "data/game_data.h"
#include "data/user_data.h"
#include "engine/core/engine.h"
#include "engine/platform/links.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "ui/frame/localized_text.h"
#include "ui/frame/screen_menu.h"
#include "ui/popups/no_thanks.h"
#include "ui/popups/play_count_rule.h"

namespace nubo {

using Tolvik::Quen_Manager;

void PushGameUI::Describe(engine::Fields& fields) {
  fields("messageUI", messageUI);
  fields("imgGameAvatar", imgGameAvatar);
  fields("txtGameName", txtGameName);
  fields("txtCoin", txtCoin);
  fields("btnNo", btnNo);
  fields("level", level);
  fields.Handler("OnClick_PushGame", [this] { OnClick_PushGame(); });
  fields.Handler("OnClick_No", [this] { OnClick_No(); });
}

int PushGameUI::LastShowPlayCount() { return StoredPlayCount(KEY_LAST_SHOW_PLAY_COUNT); }

void PushGameUI::SetLastShowPlayCount(int count) { StorePlayCount(KEY_LAST_SHOW_PLAY_COUNT, count); }

int PushGameUI::MinPlayCount() {
  // The remote value, when there is one, takes the place of the constant.
  return RemoteConfigManager::Value(&DataRemote::Android_PushGame_Level, kMinPlayCount);
}

int PushGameUI::StepPlayCount() {
  return RemoteConfigManager::Value(&DataRemote::Android_PushGame_LevelStep, kStepPlayCount);
}

// With the built-in values and a showing at play 4, plays 5 to 7 are not due and play 8 is, since
// 8 - 4 = 4.
bool PushGameUI::CheckShow() const {
  if (Quen_Manager::PushGame_CurrentDone() || !Quen_Manager::PushGame_CurrentGameIcon()) return false;
  return PlayCountDue(GameData::TotalPlayCount(), MinPlayCount(), StepPlayCount(), LastShowPlayCount());
}

void PushGameUI::Show(int levelShown) {
  level = levelShown;
  // Recorded on showing, not on an answer, so a declined offer also waits a full step.
  SetLastShowPlayCount(GameData::TotalPlayCount());
  if (imgGameAvatar) imgGameAvatar->SetSprite(Quen_Manager::PushGame_CurrentGameIcon());
  if (txtGameName) txtGameName->SetText(Quen_Manager::PushGame_CurrentGameName());
  SetLocalizedText(txtCoin.Get(),
                   LocalizedManager::Format(FORMAT_TEXT_COIN,
                                            {std::to_string(Quen_Manager::PushGame_CurrentRewardCoin())}));
  MenuControl* menu = ScreenMenu(*this, menuAnim);
  // The routine waits for the menu to be shown, so it can start before Changing_Show.
  Run(ShowNoThanksLater(menu, btnNo ? &btnNo->GetObject() : nullptr));
  if (menu) menu->Changing_Show(0);
}

void PushGameUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

void PushGameUI::OnClick_PushGame() {
  if (!ScreenClick(*this, menuAnim)) return;
  // Reward and link are read before User_PushGame, so the link, message, coins and record all
  // belong to one offer, whatever that call does to the current one.
  const int reward = Quen_Manager::PushGame_CurrentRewardCoin();
  const std::string link = Quen_Manager::PushGame_CurrentGameLink();
  Quen_Manager::User_PushGame();
  GetEngine().Links().Open(link);
  if (messageUI) messageUI->Show_GetCoin(reward);
  UserData::AddCoin(reward);
  Hide();
  LogManager::LogResource(FlowType::source, CurrencyType::Coin, reward, LOG_WHERE, level);
}

void PushGameUI::OnClick_No() {
  // A "no" that arrives during the delay, while the button is still hidden, is ignored.
  if (!btnNo || !btnNo->GetObject().ActiveSelf()) return;
  if (!ScreenClick(*this, menuAnim)) return;
  Hide();
}

}  // namespace nubo
