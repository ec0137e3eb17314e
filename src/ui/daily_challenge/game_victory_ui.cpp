/*
 * Plays the victory sequence of a daily play as one timed routine. Show stores the play screen,
 * starts Victory and opens the menu; Victory resets the widgets, counts up the coins, reveals the
 * best result and then brings in the buttons. Closing goes home through the stored play screen,
 * while the replay button first asks for a rewarded advert. The victory id marks the running
 * sequence so that a new Show can stop it.
 */
#include "ui/daily_challenge/game_victory_ui.h"

#include <algorithm>
#include <cmath>

#include "data/daily_challenge_data.h"
#include "data/game_data.h"
#include "services/quen_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"

namespace nubo::DailyChallenge {
namespace {

void SetShown(engine::Ref<engine::Object>& item, bool on) {
  if (item) item->SetActive(on);
}

void SetShown(engine::Ref<engine::UiText>& label, bool on) {
  if (label) label->GetObject().SetActive(on);
}

void Play(const engine::AudioClip& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
}

}  // namespace

void GameVictoryUI::Describe(engine::Fields& fields) {
  fields("txtMessignCoin", txtMessignCoin);
  fields("txtCoin", txtCoin);
  fields("txtMessageHighCoin", txtMessageHighCoin);
  fields("txtHighCoin", txtHighCoin);
  fields("btnClose", btnClose);
  fields("btnReplay", btnReplay);
  fields("clipCoin", clipCoin);
  fields("clipCoinEnd", clipCoinEnd);
  fields("clipHighCoin", clipHighCoin);
  fields("skeNubo", skeNubo);
  fields("animIdle", animIdle);
  fields("animWin", animWin);
  fields("menuControl", menuControl);
  fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
  fields.Handler("OnClick_Replay", [this] { OnClick_Replay(); });
}

void GameVictoryUI::Show(nubo::GamePlayUI* playUI, int coin, int highCoin) {
  gamePlayUI = playUI;
  // Two sequences running together would both write the same labels and buttons, so the earlier
  // one ends first.
  if (victory) Stop(victory);
  victory = Run(Victory(coin, highCoin));
  if (MenuControl* menu = ScreenMenu(*this, menuControl)) menu->Changing_Show(0);
}

void GameVictoryUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuControl)) menu->Changing_Hide(0);
}

void GameVictoryUI::PlayHero(const std::string& animation) {
  if (skeNubo) skeNubo->SetAnimation(0, animation, true);
}

engine::Routine GameVictoryUI::Victory(int coin, int highCoin) {
  // The widgets may still be as an earlier showing left them, so everything revealed later is
  // hidden first.
  SetShown(btnClose, false);
  SetShown(btnReplay, false);
  SetShown(txtMessignCoin, false);
  SetShown(txtMessageHighCoin, false);
  if (txtCoin) txtCoin->SetText("0");
  if (txtHighCoin) txtHighCoin->SetText("");
  PlayHero(animIdle);
  co_await engine::Seconds(kCountDelay);

  Play(clipCoin);
  SetShown(txtMessignCoin, true);
  co_await CountCoin(coin);
  Play(clipCoinEnd);
  // The end clip is waited out so that the best result does not appear over it.
  co_await engine::Seconds(clipCoinEnd.Length());

  SetShown(txtMessageHighCoin, true);
  // The larger value is shown, so a play of 120 coins against a passed best of 100 reads 120.
  if (txtHighCoin) txtHighCoin->SetText(std::to_string(std::max(coin, highCoin)));
  Play(clipHighCoin);
  PlayHero(animWin);
  co_await engine::Seconds(kHighCoinPause);

  // The close button comes after the same pause whether the extra play is offered or not.
  if (DailyChallengeData::PlayAds()) SetShown(btnReplay, true);
  co_await engine::Seconds(kClosePause);
  SetShown(btnClose, true);
  // A finished sequence leaves no id behind for the next Show to stop.
  victory = 0;
}

engine::Routine GameVictoryUI::CountCoin(int coin) {
  // The count grows with frame time and keeps its fraction, so it lasts the clip at any frame rate.
  const float seconds = clipCoin.Length();
  // With 50 coins and a 2 second clip the rate is 25 a second, so frames of 0.1 seconds bring the
  // count to 2.5 and then 5, shown as 2 and 5. A clip without length, or no coins, gives a rate of
  // 0 and skips the loop.
  const float rate = seconds > 0 ? static_cast<float>(coin) / seconds : 0;
  float count = 0;
  while (rate > 0 && count < static_cast<float>(coin)) {
    count += rate * GetEngine().GetTime().deltaTime;
    if (txtCoin) txtCoin->SetText(std::to_string(std::min(static_cast<int>(std::floor(count)), coin)));
    co_await engine::NextFrame();
  }
  // Sets the exact total, also when the loop was skipped.
  if (txtCoin) txtCoin->SetText(std::to_string(coin));
}

void GameVictoryUI::OnClick_Close() {
  if (!ScreenClick(*this, menuControl)) return;
  if (gamePlayUI) gamePlayUI->GoTo_Home();
  Hide();
}

void GameVictoryUI::OnClick_Replay() {
  if (!ScreenClick(*this, menuControl)) return;
  Tolvik::Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect(),
                                     {*this, [this](bool isSuccess) { OnComplete_RewardAds(isSuccess); }});
}

void GameVictoryUI::OnComplete_RewardAds(bool isSuccess) {
  // Without a completed advert the screen stays open, so the player can still close it.
  if (!isSuccess) return;
  if (gamePlayUI) gamePlayUI->GameControl_Replay();
  Hide();
}

}  // namespace nubo::DailyChallenge
