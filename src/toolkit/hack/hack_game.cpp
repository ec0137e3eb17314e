/*
 * Shows the current level counted from 1 while storing it counted from 0, and keeps the map
 * switch. Each edit or click ends in OnShow, so a field with refused text goes back to the stored
 * level.
 */
#include "toolkit/hack/hack_game.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/hack_settings.h"

namespace nubo {

void HackGame::OnShow() {
  if (inputLevel) inputLevel->SetTextWithoutNotify(std::to_string(GameData::LevelCurrent() + 1));
  ShowCheck(imgMapHack.Get(), mapHack);
}

void HackGame::LoadSetting_MapHack() { mapHack = HackSettings::MapHack(); }

void HackGame::OnEndInput_Level() {
  if (!inputLevel) return;
  // Typing 5 stores 4; typing 1, 0 or -3 stores 0.
  if (const std::optional<int> level = ParseWhole(inputLevel->GetText()))
    GameData::Set_CurrentLevel(std::max(0, *level - 1));
  OnShow();
}

void HackGame::OnClick_MapHack() {
  PlayClick();
  HackSettings::SetMapHack(!mapHack);
  // Comes after the switch is stored, so the catalogue is rebuilt with the new setting in place.
  if (DataManager* data = DataManager::Instance(); data && data->GetGameData()) data->GetGameData()->Init();
  LoadSetting_MapHack();
  OnShow();
}

}  // namespace nubo
