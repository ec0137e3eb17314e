/*
 * Runs the in-game screen of a daily play. Show binds the control and properties, starts the input
 * and seeds the coin counter; Update then feeds the counter while the play is active. A victory or
 * a loss stops the input and opens the matching end screen, and GoTo_Home resets the bound control
 * and loads home. Scene references are checked before use, so a missing one skips just its own
 * step.
 */
#include "ui/daily_challenge/game_play_ui.h"

#include <string>

#include "data/daily_challenge_data.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "ui/daily_challenge/game_over_ui.h"
#include "ui/daily_challenge/game_victory_ui.h"

namespace nubo::DailyChallenge {

void GamePlayUI::Describe(engine::Fields& fields) {
  fields("inputUI", inputUI);
  fields("gameOverUI", gameOverUI);
  fields("gameVictoryUI", gameVictoryUI);
  fields("gamePauseUI", gamePauseUI);
  fields("loadingUI", loadingUI);
  fields("loadScene", loadScene);
  fields("txtDay", txtDay);
  fields("changeCoin", changeCoin);
  fields.Handler("OnClick_Pause", [this] { OnClick_Pause(); });
}

void GamePlayUI::Update() {
  nubo::GamePlayUI::Update();
  const nubo::GameProperties* properties = BoundProperties();
  if (!IsShow() || !properties || properties->State() != GameState::Active) return;
  // The counter follows this play's coins, not the wallet.
  const int coin = properties->CurrentCoin();
  if (coin == currentCoin) return;
  // The counter gets both the new total and the change: going from 5 to 8 coins passes 8 and 3.
  const int delta = coin - currentCoin;
  currentCoin = coin;
  if (changeCoin) changeCoin->OnChangeValue(coin, delta);
}

void GamePlayUI::Show(nubo::GameControl* control, nubo::GameProperties* properties, float delay) {
  Bind(control, properties);
  if (inputUI) inputUI->Game_Start(properties, this);
  // Seeded without a change, so that coins already held at the start are not reported by the first
  // Update as just earned.
  currentCoin = properties ? properties->CurrentCoin() : 0;
  if (changeCoin) changeCoin->SetValue(currentCoin);
  if (txtDay) txtDay->SetText(std::to_string(DailyChallengeData::Level()));
  if (menuAnim) menuAnim->Changing_Show(delay);
}

void GamePlayUI::Hide() {
  if (menuAnim) menuAnim->Changing_Hide(0);
}

void GamePlayUI::OnGameState_Victory(int, int, int coin, int highCoin, int, bool) {
  if (inputUI) inputUI->Game_End();
  // Only the coin results are passed on; score, stars and the end-of-game flag play no part in
  // this victory screen.
  if (gameVictoryUI) gameVictoryUI->Show(this, coin, highCoin);
}

void GamePlayUI::OnGameState_Over(OverState overState, bool) {
  if (inputUI) inputUI->Game_End();
  if (gameOverUI) gameOverUI->Show(this, overState, 0);
}

void GamePlayUI::GoTo_Home() {
  if (nubo::GameControl* control = BoundControl()) control->ToDefault();
  if (loadScene) loadScene->Load_Home();
  Hide();
}

void GamePlayUI::OnClick_Pause() {
  // As in the main game: a play that has ended is not paused under its end screen.
  const nubo::GameProperties* properties = BoundProperties();
  const bool playing = properties && properties->State() == GameState::Active;
  if (IsShow() && playing && gamePauseUI) gamePauseUI->Show(this);
}

}  // namespace nubo::DailyChallenge
