/*
 * Start sets the music going and shows the screen; the end of the first show then offers the
 * update notice or the daily invitation. Click handlers go on only if ScreenClick accepts, then
 * open another screen or ask Quen_Manager for an advert, the group or other games. Adverts and the
 * group answer through callbacks, and both coin rewards end in PayCoins. Scene changes go to
 * loadScene, after which home hides itself.
 */
#include "ui/home/home_ui.h"

#include <string>

#include "data/game_data.h"
#include "data/user_data.h"
#include "engine/core/engine.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/owned_call.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

using Tolvik::Quen_Manager;

void HomeUI::Describe(engine::Fields& fields) {
  fields("shopUI", shopUI);
  fields("settingUI", settingUI);
  fields("selectLevelUI", selectLevelUI);
  fields("updateUI", updateUI);
  fields("dailyChallengeUI", dailyChallengeUI);
  fields("luckyWheelUI", luckyWheelUI);
  fields("messageUI", messageUI);
  fields("loadScene", loadScene);
  fields("musicBackground", musicBackground);
  fields("musicVolume", musicVolume);
  fields("btnMoreGame", btnMoreGame);
  fields("imgMoreGame", imgMoreGame);
  fields("txtJoinGroupCoin", txtJoinGroupCoin);
  fields("defaultFreeCoinRewardMin", defaultFreeCoinRewardMin);
  fields("defaultFreeCoinRewardMax", defaultFreeCoinRewardMax);
  fields("defaultJoinGroupReward", defaultJoinGroupReward);
  fields.Handler("OnClick_Play", [this] { OnClick_Play(); });
  fields.Handler("OnClick_FreeCoin", [this] { OnClick_FreeCoin(); });
  fields.Handler("OnClick_JoinGroup", [this] { OnClick_JoinGroup(); });
  fields.Handler("OnClick_MoreGame", [this] { OnClick_MoreGame(); });
  fields.Handler("OnClick_LuckyWhell", [this] { OnClick_LuckyWhell(); });
  fields.Handler("OnClick_Setting", [this] { OnClick_Setting(); });
  fields.Handler("OnClick_Shop", [this] { OnClick_Shop(); });
}

int HomeUI::FreeCoinRewardMin() const {
  return RemoteConfigManager::Value(&DataRemote::Android_ADS_Reward_Free_Coin_Min, defaultFreeCoinRewardMin);
}

int HomeUI::FreeCoinRewardMax() const {
  return RemoteConfigManager::Value(&DataRemote::Android_ADS_Reward_Free_Coin_Max, defaultFreeCoinRewardMax);
}

int HomeUI::JoinGroupReward() const {
  return RemoteConfigManager::Value(&DataRemote::Android_Join_Group_Reward, defaultJoinGroupReward);
}

void HomeUI::Start() {
  // Hidden before the picture is requested, so that a load finishing at once is not undone. Only
  // OnComplete_MoreGameLoadImage shows the button again, and only with a sprite, so a failed load
  // leaves no empty button.
  if (btnMoreGame) btnMoreGame->GetObject().SetActive(false);
  if (imgMoreGame)
    Quen_Manager::MoreGame_LoadImage(*imgMoreGame, {*this, [this] { OnComplete_MoreGameLoadImage(); }});
  if (txtJoinGroupCoin) {
    // The reward label is only for players who have not joined. With the default reward and no
    // remote value it reads "+200".
    txtJoinGroupCoin->GetObject().SetActive(!Quen_Manager::JoinGroup());
    txtJoinGroupCoin->SetText(
        LocalizedManager::Format(FORMAT_JOINGROUP, {std::to_string(JoinGroupReward())}));
  }
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetisMusicLoop(true);
    sound->SetMusicVolume(musicVolume);
    sound->Background_Play(musicBackground);
  }
  Show(0);
}

void HomeUI::Show(float delay) {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim))
    menu->Changing_Show(delay, OwnedCall(*this, [this] { OnComplete_Show(); }));
}

void HomeUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

bool HomeUI::IsShow() { return ScreenShown(*this, menuAnim); }

void HomeUI::OnComplete_Show() {
  // Every completed show ends here, also the one after a return from level select; the flag lets
  // only the first go on to the notices.
  if (firstShow) return;
  firstShow = true;
  // One notice at a time: the update goes first, and the invitation then waits for
  // OnClose_UpdateUI.
  if (updateUI && updateUI->CheckShow()) {
    updateUI->Show(OwnedCall(*this, [this] { OnClose_UpdateUI(); }));
  } else if (dailyChallengeUI && dailyChallengeUI->CheckShow()) {
    dailyChallengeUI->Show(0);
  }
}

void HomeUI::OnClose_UpdateUI() {
  // The daily check has not run yet on this path, as OnComplete_Show stopped at the update notice.
  if (dailyChallengeUI && dailyChallengeUI->CheckShow()) dailyChallengeUI->Show(kDelayAfter);
}

void HomeUI::OnComplete_MoreGameLoadImage() {
  if (btnMoreGame && imgMoreGame && imgMoreGame->GetSprite()) btnMoreGame->GetObject().SetActive(true);
}

void HomeUI::OnClick_Play() {
  if (!ScreenClick(*this, menuAnim)) return;
  // Home leaves before level select opens, which gets two ways out: a chosen level loads the game,
  // and going back shows home again.
  Hide();
  if (selectLevelUI)
    selectLevelUI->Show(OwnedCall(*this, [this] { OnSelectLevel_Selected(); }),
                        OwnedCall(*this, [this] { OnSelectLevel_Home(); }));
}

void HomeUI::OnSelectLevel_Selected() {
  if (loadScene) loadScene->Load_GamePlay();
  Hide();
}

void HomeUI::OnSelectLevel_Home() { Show(kDelayAfter); }

// Shared by the daily button and the invitation. It does not check the day or the advert, so
// callers must do that first.
void HomeUI::OnAcceptDailyChallenge() {
  if (loadScene) loadScene->Load_DailyChallenge();
  Hide();
}

void HomeUI::OnClick_FreeCoin() {
  if (!ScreenClick(*this, menuAnim)) return;
  Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect() + 1,
                             {*this, [this](bool isSuccess) { OnComplete_FreeCoin(isSuccess); }});
}

void HomeUI::OnComplete_FreeCoin(bool isSuccess) {
  if (!isSuccess) return;
  // The default bounds of 80 and 120 pay 80 to 119 coins. The draw is made once, here, and handed
  // on as a fixed amount.
  PayCoins(GetEngine().GameRandom().Range(FreeCoinRewardMin(), FreeCoinRewardMax()));
}

void HomeUI::OnClick_JoinGroup() {
  if (!ScreenClick(*this, menuAnim)) return;
  Quen_Manager::Set_JoinGroup({*this, [this](bool isReward) { OnComplete_JoinGroup(isReward); }});
}

void HomeUI::OnComplete_JoinGroup(bool isReward) {
  // The label goes whatever the answer; the coins depend on isReward alone.
  if (txtJoinGroupCoin) txtJoinGroupCoin->GetObject().SetActive(false);
  if (isReward) PayCoins(JoinGroupReward());
}

// The toast, the wallet and the log get the same number, so they agree even when the reward was
// drawn at random.
void HomeUI::PayCoins(int coins) {
  if (messageUI) messageUI->Show_GetCoin(coins);
  UserData::AddCoin(coins);
  LogManager::LogResource(FlowType::source, CurrencyType::Coin, coins, LOG_WHERE,
                          GameData::LevelSelect() + 1);
}

void HomeUI::OnClick_MoreGame() {
  if (!ScreenClick(*this, menuAnim)) return;
  Quen_Manager::MoreGame();
}

void HomeUI::OnClick_LuckyWhell() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (luckyWheelUI) luckyWheelUI->Show();
}

void HomeUI::OnClick_Setting() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (settingUI) settingUI->Show(0);
}

void HomeUI::OnClick_Shop() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (shopUI) shopUI->Show(nullptr);
}

}  // namespace nubo
