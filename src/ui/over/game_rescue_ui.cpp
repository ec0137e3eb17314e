/*
 * Offers a rescue for an advert while a clock runs down. Once the offer is up, the taps and the
 * advert's answer only set flags; the Countdown routine reads them at the end of each frame and
 * alone decides between going on with the play and the game-over screen.
 */
#include "ui/over/game_rescue_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "services/quen_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void GameRescueUI::Describe(engine::Fields& fields) {
  fields("gameOverUI", gameOverUI);
  fields("txtClock", txtClock);
  fields("btnRescue", btnRescue);
  fields("btnClose", btnClose);
  fields("clipClock", clipClock);
  fields("timeWait", timeWait);
  fields.Handler("OnClick_Rescue", [this] { OnClick_Rescue(); });
  fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
}

void GameRescueUI::Show(GamePlayUI* playUI, OverState state, bool rescueAllowed) {
  // Without leave or a ready advert there is nothing to offer, so the game-over screen comes at
  // once and this one stays away.
  if (!rescueAllowed || !Tolvik::Quen_Manager::AdsReward_Ready()) {
    if (gameOverUI) gameOverUI->Show(playUI, state, 0);
    return;
  }
  gamePlayUI = playUI;
  overState = state;
  if (countdown) Stop(countdown);
  countdown = Run(Countdown());
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

void GameRescueUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

void GameRescueUI::OnClick_Rescue() {
  // The pause flag also turns away a second tap while the advert is being shown.
  if (!ScreenClick(*this, menuAnim) || !isWaitting || isPause) return;
  isPause = true;
  Tolvik::Quen_Manager::ShowRewarded(ADS_REWARD_WHERE, GameData::LevelSelect() + 1,
                                     {*this, [this](bool isSuccess) { OnComplete_Rewarded(isSuccess); }});
}

void GameRescueUI::OnComplete_Rewarded(bool isSuccess) {
  // Lifted on failure too, so the clock goes on with the time that was left.
  isPause = false;
  if (!isSuccess) return;
  isRescue = true;
  isWaitting = false;
}

void GameRescueUI::OnClick_Close() {
  if (!ScreenClick(*this, menuAnim) || !isWaitting || isPause) return;
  isWaitting = false;
}

void GameRescueUI::SetClock(int seconds) {
  if (txtClock) txtClock->SetText(std::to_string(seconds));
}

engine::Routine GameRescueUI::Countdown() {
  SetClock(timeWait);
  if (btnRescue) btnRescue->SetActive(true);
  if (btnClose) btnClose->SetActive(false);
  isRescue = false;
  // Set before the start delay, so a tap on rescue already counts during that half second.
  isWaitting = true;
  isPause = false;
  co_await engine::Seconds(kStartDelay);
  float remaining = static_cast<float>(timeWait);
  int shown = timeWait;
  while (true) {
    co_await engine::EndOfFrame();
    // Looked at before the pause, so an answer that ends the waiting is acted on at the next end
    // of frame.
    if (!isWaitting || remaining <= 0) break;
    if (isPause) continue;
    remaining -= GetEngine().GetTime().deltaTime;
    // Ties go to the even neighbour, so the clock ticks at 4.5, 3.5, ... seconds left.
    const int rounded = std::max(0, static_cast<int>(std::nearbyint(remaining)));
    SetClock(rounded);
    // One tick for each change of the number. From 5 seconds the clock changes around 4.5, 3.5,
    // 2.5, 1.5 and 0.5, so at a steady frame rate five ticks sound, the last about half a second
    // before the end.
    if (rounded != shown) {
      shown = rounded;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipClock, 1);
    }
    if (remaining <= kCloseFrom && btnClose && !btnClose->ActiveSelf()) btnClose->SetActive(true);
  }
  // From here the taps are ignored while the screen animates out.
  isWaitting = false;
  countdown = 0;
  if (isRescue) {
    if (gamePlayUI) gamePlayUI->GameControl_Rescue();
  } else if (gameOverUI) {
    gameOverUI->Show(gamePlayUI.Get(), overState, kOverDelay);
  }
  Hide();
}

}  // namespace nubo
