#include "ui/gameplay/game_play_ui.h"

#include <cmath>
#include <string>

#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "toolkit/sound/sound_ui.h"

namespace nubo::UI {
namespace {

/// Two digits at least: 7 reads "07".
std::string TwoDigits(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void GamePlayUI::Describe(engine::Fields& fields) {
  fields("inputUI", inputUI);
  fields("gamePauseUI", gamePauseUI);
  fields("gameRescueUI", gameRescueUI);
  fields("gameTimeOutUI", gameTimeOutUI);
  fields("shopUI", shopUI);
  fields("loadingUI", loadingUI);
  fields("loadScene", loadScene);
  fields("txtLevel", txtLevel);
  fields("txtTime", txtTime);
  fields("changeScore", changeScore);
  fields("changeCoin", changeCoin);
  fields("bossProccess", bossProccess);
  fields("unlockSkinUI", unlockSkinUI);
  fields("gameRewardUI", gameRewardUI);
  fields("gameVictoryUI", gameVictoryUI);
  fields.Handler("OnClick_Shop", [this] { OnClick_Shop(); });
  fields.Handler("OnClick_Pause", [this] { OnClick_Pause(); });
}

void GamePlayUI::Update() {
  nubo::GamePlayUI::Update();
  if (!IsShow() || !gameProperties || gameProperties->State() != GameState::Active) return;
  UpdateCoin();
  UpdateTime();
}

void GamePlayUI::Show(GameControl* control, GameProperties* properties, float delay) {
  gameControl = control;
  gameProperties = properties;
  if (inputUI) inputUI->Game_Start(properties, this);
  currentCoin = properties ? properties->TotalCoin() : 0;
  if (txtLevel && properties) txtLevel->SetText(std::to_string(properties->GameLevel()));
  if (changeCoin) changeCoin->SetValue(currentCoin);
  if (changeScore && properties) changeScore->SetValue(properties->CurrentScore());
  if (bossProccess) bossProccess->Deactive();
  if (properties) {
    engine::Ref<ChangeValue> score = changeScore;
    properties->SetOnChangeScore(*this, [score](int value, int delta) {
      if (score) score->OnChangeValue(value, delta);
    });
  }
  UpdateTime();
  if (menuAnim) menuAnim->Changing_Show(delay);
}

void GamePlayUI::Hide() {
  if (menuAnim) menuAnim->Changing_Hide(0);
}

void GamePlayUI::OnGameState_Victory(int score, int highScore, int, int, int star, bool isEndGame) {
  if (inputUI) inputUI->Game_End();
  if (!gameVictoryUI) {
    Run(GoOnAfterEnd());
    return;
  }
  // The chain: the unlock offer when one is due, then the roulette or the victory screen.
  auto next = [this, score, highScore, star, isEndGame] {
    ShowAfterUnlock(score, highScore, star, isEndGame);
  };
  if (unlockSkinUI)
    unlockSkinUI->Show({*this, next});
  else
    next();
}

void GamePlayUI::ShowAfterUnlock(int score, int highScore, int star, bool isEndGame) {
  if (gameRewardUI)
    gameRewardUI->Show(this, score, highScore, star, isEndGame, kChainDelay);
  else if (gameVictoryUI)
    gameVictoryUI->Show(this, score, highScore, star, isEndGame, kChainDelay);
}

void GamePlayUI::ShowPopup_GameTimeOut(float timeShow) {
  if (gameTimeOutUI) gameTimeOutUI->Show(timeShow);
}

void GamePlayUI::OnGameState_Over(OverState overState, bool isRescue) {
  if (inputUI) inputUI->Game_End();
  if (gameRescueUI) gameRescueUI->Show(this, overState, isRescue);
}

engine::Routine GamePlayUI::GoOnAfterEnd() {
  co_await engine::RealSeconds(kEndPause);
  GameControl_NextPlay();
}

void GamePlayUI::OnChange_Nubogun() {
  if (inputUI) inputUI->OnChange_Nubogun();
}

void GamePlayUI::GameControl_Replay() {
  if (!gameControl) return;
  if (GameProperties* properties = gameControl->GetGameProperties()) properties->ResetData();
  gameControl->Replay();
}

void GamePlayUI::GameControl_NextPlay() {
  if (gameControl) gameControl->Replay();
}

void GamePlayUI::GameControl_Rescue() {
  if (gameControl) gameControl->OnNubo_Rescue();
}

void GamePlayUI::GoTo_Home() {
  if (gameControl) gameControl->ToDefault();
  if (loadScene) loadScene->Load_Home();
  Hide();
}

void GamePlayUI::OnClick_Shop() {
  // B reaches the shop button under the pause screen too, where the shop would give time back
  // under it, and under the end-of-play dialogs, where a play that has ended buys nothing.
  const bool playing = gameProperties && gameProperties->State() == GameState::Active;
  if (!IsShow() || !playing || (gamePauseUI && gamePauseUI->IsShow())) return;
  if (SoundUI* sound = SoundUI::Instance()) sound->PlaySound_ButtonClick();
  if (shopUI) shopUI->Show(gameControl.Get());
}

void GamePlayUI::OnClick_Pause() {
  // Escape reaches the pause button under the rescue and game-over dialogs too: a play that has
  // ended is not paused, or a replay from the pause would leave those dialogs over the new one.
  const bool playing = gameProperties && gameProperties->State() == GameState::Active;
  // Nor under the open shop: each stops time and gives it back, and the shop is closed first.
  const bool shopping = shopUI && shopUI->IsShow();
  if (IsShow() && playing && !shopping && gamePauseUI) gamePauseUI->Show(this);
}

std::string GamePlayUI::TimeText(float remaining) {
  constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600;
  // A level that ran past its time reads 00:00, never a negative clock.
  const long seconds = remaining > 0 ? static_cast<long>(std::floor(remaining)) : 0;
  const long hours = seconds / kSecondsPerHour;
  const long minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const long rest = seconds % kSecondsPerMinute;
  const std::string minutesSeconds = TwoDigits(minutes) + ":" + TwoDigits(rest);
  return hours <= 0 ? minutesSeconds : TwoDigits(hours) + ":" + minutesSeconds;
}

void GamePlayUI::UpdateCoin() {
  const int total = gameProperties->TotalCoin();
  if (total == currentCoin) return;
  const int delta = total - currentCoin;
  currentCoin = total;
  if (changeCoin) changeCoin->OnChangeValue(total, delta);
}

void GamePlayUI::UpdateTime() {
  if (!txtTime || !gameProperties) return;
  txtTime->SetText(TimeText(static_cast<float>(gameProperties->LevelTime()) - gameProperties->PlayTime()));
}

}  // namespace nubo::UI
