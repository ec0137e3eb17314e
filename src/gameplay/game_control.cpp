#include "gameplay/game_control.h"

namespace nubo {

GameProperties* GameControl::GetGameProperties() const {
  return gameProperties ? gameProperties.Get() : GetObject().Find<GameProperties>();
}

void GameControl::Replay() {
  ++replays;
  GameProperties* properties = GetGameProperties();
  if (!properties) return;
  if (gamePlayUI) gamePlayUI->Hide();
  if (nubo) properties->SetNubo(nubo.Get());
  properties->SetLevelTime(levelTime);
  properties->SetPlayTime(0);
  properties->SetState(GameState::Active);
  if (gamePlayUI) gamePlayUI->Show(this, properties, kDelayShowUI);
}

}  // namespace nubo
