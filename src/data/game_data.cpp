/*
 * Treats the levels of all shown maps as one running index and keeps the player's progress as
 * positions in it. Init sums the maps, then resolves the stored unlocked and selected indices into
 * map numbers and LevelData pointers, held in per-engine state that the static getters read.
 * Static actions such as Level_Next store an index first and then resolve it again, so that the
 * pointers follow the store. Until Init has found a level, both indices read -1 and these actions
 * do nothing.
 */
#include "data/game_data.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/data_manager.h"
#include "data/hack_settings.h"
#include "data/store.h"
#include "engine/assets/assets.h"

namespace nubo {

namespace {

/// What GameData keeps for the whole run; rebuilt by Init except the play count of this run.
struct GameDataState {
  int totalLevel = 0;
  int currentPlayCount = 0;
  int mapCurrent = -1, mapSelect = -1;
  // Both point into the maps of the GameData that ran Init, so its maps and levels must not be
  // resized while these are in use.
  LevelData* ldCurrent = nullptr;
  LevelData* ldSelect = nullptr;
  bool isEndOfMap = false, isEndGame = false, isCompleteGame = false;
};

GameDataState& RunState() { return engine::Engine::Current().State<GameDataState>(); }

GameData* ManagerGameData() {
  DataManager* manager = DataManager::Instance();
  return manager ? manager->GetGameData() : nullptr;
}

// Gives, for example, GameData.Maps[1_The_Forest].1_Lv.Star. Renaming a folder or template
// therefore starts with empty records, while reordering the levels of a map keeps them.
std::string LevelKey(const char* what, const MapData& map, const LevelData& level) {
  return fmt::format("{}.Maps[{}].{}.{}", GameData::KEY_GAME_DATA, map.FolderName(), level.TemplateName(),
                     what);
}

}  // namespace

// ---- LevelData

void LevelData::Init(MapData& owner) {
  map = &owner;
  keyStar = LevelKey("Star", owner, *this);
  keyHighScore = LevelKey("HighScore", owner, *this);
  keyHighCoin = LevelKey("HighCoin", owner, *this);
  keyNumberComplete = LevelKey("NumberComplete", owner, *this);
}

int LevelData::Star() const { return store::GetInt(keyStar, -1); }
void LevelData::SetStar(int star) { store::SetInt(keyStar, std::clamp(star, 0, 3), false); }
int LevelData::HighScore() const { return store::GetInt(keyHighScore, 0); }
void LevelData::SetHighScore(int score) { store::SetInt(keyHighScore, score, false); }
int LevelData::HighCoin() const { return store::GetInt(keyHighCoin, 0); }
void LevelData::SetHighCoin(int coin) { store::SetInt(keyHighCoin, coin, false); }
int LevelData::NumberComplete() const { return store::GetInt(keyNumberComplete, 0); }
void LevelData::SetNumberComplete(int count) { store::SetInt(keyNumberComplete, count, false); }

void LevelData::Set_Complete(int star, int score, int coin) {
  // Star() is -1 before the first win, so even a win with 0 stars is stored and makes the level
  // complete.
  if (Star() < star) SetStar(star);
  if (HighScore() < score) SetHighScore(score);
  if (HighCoin() < coin) SetHighCoin(coin);
  SetNumberComplete(NumberComplete() + 1);
  store::Flush();
}

// ---- MapData

std::string MapData::Name() const {
  std::string name = folderName;
  std::replace(name.begin(), name.end(), '_', ' ');
  // The first word is dropped whatever it is, number or not; a name of one word comes back whole.
  const auto space = name.find(' ');
  return space == std::string::npos ? name : name.substr(space + 1);
}

LevelData* MapData::Item(int index) { return index >= 0 && index < Count() ? &levels[index] : nullptr; }

int MapData::NumberComplete() const {
  return static_cast<int>(
      std::count_if(levels.begin(), levels.end(), [](const LevelData& l) { return l.Star() >= 0; }));
}

int MapData::TotalStar() const {
  int total = 0;
  // A level not yet completed reads -1, which would take a star off the total.
  for (const auto& l : levels)
    if (l.Star() >= 0) total += l.Star();
  return total;
}

// Also renews each level's owner pointer and record keys. Maps of 10, 12 and 8 levels start at 0,
// 10 and 22.
void MapData::Init(int minIndexOfMap) {
  minIndex = minIndexOfMap;
  for (auto& level : levels) level.Init(*this);
}

// ---- GameData, per instance

void GameData::OnCreate() {
  // The class-wide state points into this copy's maps: a copy that is about to vanish must not
  // take it over.
  if (GetObject().Destroying()) return;
  if (DataManager* manager = DataManager::Instance(); manager && manager->GetGameData() != this) return;
  Init();
}

int GameData::Count() const {
  const int n = static_cast<int>(maps.size());
  if (n == 0) return 0;
  if (HackSettings::MapHack()) return n;
  // Five maps show four; the max keeps a lone map visible.
  return std::max(1, n - 1);
}

MapData* GameData::Item(int index) { return index >= 0 && index < Count() ? &maps[index] : nullptr; }

void GameData::Init() {
  GameDataState& s = RunState();
  int running = 0;
  for (int i = 0; i < Count(); ++i) {
    maps[i].Init(running);
    running += maps[i].Count();
  }
  // Must be set before anything is resolved: while the total is 0, LevelCurrent() and
  // LevelSelect() return -1 and GetData finds no level.
  s.totalLevel = running;
  if (s.totalLevel <= 0) {
    s.mapCurrent = s.mapSelect = -1;
    s.ldCurrent = s.ldSelect = nullptr;
    s.isEndOfMap = s.isEndGame = s.isCompleteGame = false;
    return;
  }
  ResolveCurrent();
  // Self-repair, once: an unlocked level that is already completed unlocks the next.
  if (s.ldCurrent && s.ldCurrent->IsComplete() && LevelCurrent() < s.totalLevel - 1) {
    // With 20 levels and a completed level 4 as the unlocked one, this stores 5. The pointer has
    // to be resolved again, since it still shows level 4.
    store::SetInt(KEY_LEVEL_CURRENT, LevelCurrent() + 1);
    ResolveCurrent();
  }
  ResolveSelect();
  s.isCompleteGame = s.isEndGame && s.ldSelect && s.ldSelect->IsComplete();
}

void GameData::GetData(int index, int& mapIndex, LevelData*& level) {
  bool endOfMap = false, endGame = false;
  GetData(index, mapIndex, level, endOfMap, endGame);
}

// Turns a running index into a map and a level. With maps of 10 and 12 levels, index 13 leaves 3
// after the first map, so it is level 3 of map 1. Index 21 is level 11 of map 1 and ends both the
// map and the game; anything above is clamped to it.
void GameData::GetData(int index, int& mapIndex, LevelData*& level, bool& isEndOfMap, bool& isEndGame) {
  const int total = RunState().totalLevel;
  isEndOfMap = isEndGame = false;
  if (total <= 0) {
    mapIndex = -1;
    level = nullptr;
    return;
  }
  index = std::clamp(index, 0, total - 1);
  isEndGame = index == total - 1;
  int m = 0;
  // Empty maps are passed over, as index >= 0 holds for them. The walk ends inside the shown maps
  // as long as Count() is what Init summed.
  while (m < Count() && index >= maps[m].Count()) {
    index -= maps[m].Count();
    ++m;
  }
  mapIndex = m;
  level = maps[m].Item(index);
  isEndOfMap = index == maps[m].Count() - 1;
}

void GameData::ResolveCurrent() {
  GameDataState& s = RunState();
  GetData(LevelCurrent(), s.mapCurrent, s.ldCurrent);
}

void GameData::ResolveSelect() {
  GameDataState& s = RunState();
  GetData(LevelSelect(), s.mapSelect, s.ldSelect, s.isEndOfMap, s.isEndGame);
}

// ---- GameData, class-wide

int GameData::TotalLevel() { return RunState().totalLevel; }
int GameData::TotalPlayCount() { return store::GetInt(KEY_PLAY_COUNT, 0); }
void GameData::SetTotalPlayCount(int count) { store::SetInt(KEY_PLAY_COUNT, count); }
int GameData::CurrentPlayCount() { return RunState().currentPlayCount; }

int GameData::LevelCurrent() { return RunState().totalLevel <= 0 ? -1 : store::GetInt(KEY_LEVEL_CURRENT, 0); }
void GameData::SetLevelCurrent(int level) {
  const int total = RunState().totalLevel;
  if (total <= 0) return;
  store::SetInt(KEY_LEVEL_CURRENT, std::clamp(level, 0, total - 1));
}

int GameData::LevelSelect() { return RunState().totalLevel <= 0 ? -1 : store::GetInt(KEY_LEVEL_SELECT, 0); }
void GameData::SetLevelSelect(int level) {
  if (RunState().totalLevel <= 0) return;
  // With 5 unlocked, a request for 9 stores 5. The inner max keeps the upper bound from falling
  // below 0, which std::clamp does not allow.
  store::SetInt(KEY_LEVEL_SELECT, std::clamp(level, 0, std::max(0, LevelCurrent())));
}

int GameData::MapCurrent() { return RunState().mapCurrent; }
int GameData::MapSelect() { return RunState().mapSelect; }
LevelData* GameData::LD_Current() { return RunState().ldCurrent; }
LevelData* GameData::LD_Select() { return RunState().ldSelect; }
bool GameData::IsEndOfMap() { return RunState().isEndOfMap; }
bool GameData::IsEndGame() { return RunState().isEndGame; }
bool GameData::IsCompleteGame() { return RunState().isCompleteGame; }

std::string GameData::SelectLevelPath() {
  const LevelData* level = RunState().ldSelect;
  if (!level || !level->Map())
    return fmt::format("{}/{}/{}", RESOURCE_FOLDER_LEVEL, DEFAULT_MAP_SELECT, DEFAULT_LEVEL_SELECT);
  return fmt::format("{}/{}/{}", RESOURCE_FOLDER_LEVEL, level->Map()->FolderName(), level->TemplateName());
}

std::shared_ptr<engine::ResourceRequest> GameData::LoadSelectLevel() {
  // Both counts go up before the load starts, so replays count too, however the load ends.
  SetTotalPlayCount(TotalPlayCount() + 1);
  RunState().currentPlayCount += 1;
  return engine::Engine::Current().Assets().LoadAsync(SelectLevelPath());
}

void GameData::Level_Complete(int star, int score, int coin) {
  GameData* data = ManagerGameData();
  GameDataState& s = RunState();
  if (!data || s.totalLevel <= 0) return;
  if (s.ldSelect) s.ldSelect->Set_Complete(star, score, coin);
  if (s.isEndGame) s.isCompleteGame = true;
  // Only a win on the newest unlocked level opens another. With 4 both selected and unlocked, 5
  // becomes unlocked while the selection stays on 4 until Level_Next moves it.
  if (LevelSelect() == LevelCurrent() && LevelCurrent() < s.totalLevel - 1) {
    SetLevelCurrent(LevelCurrent() + 1);
    data->ResolveCurrent();
  }
}

void GameData::Level_Pre() {
  GameData* data = ManagerGameData();
  if (!data || RunState().totalLevel <= 0 || LevelSelect() <= 0) return;
  SetLevelSelect(LevelSelect() - 1);
  data->ResolveSelect();
}

void GameData::Level_Next() {
  GameData* data = ManagerGameData();
  if (!data || RunState().totalLevel <= 0 || LevelSelect() >= LevelCurrent()) return;
  SetLevelSelect(LevelSelect() + 1);
  data->ResolveSelect();
}

void GameData::Level_SetSelect(int select) {
  GameData* data = ManagerGameData();
  if (!data || RunState().totalLevel <= 0 || select == LevelSelect()) return;
  SetLevelSelect(select);
  data->ResolveSelect();
}

void GameData::Set_CurrentLevel(int level) {
  GameData* data = ManagerGameData();
  const int total = RunState().totalLevel;
  if (!data || total <= 0) return;
  SetLevelCurrent(std::clamp(level, 0, total - 1));
  data->ResolveCurrent();
  // Lowering the unlocked level pulls the selection down with it: with 6 selected, setting 3
  // selects 3. Raising it leaves the selection alone.
  if (LevelCurrent() < LevelSelect()) {
    SetLevelSelect(LevelCurrent());
    data->ResolveSelect();
  }
}

}  // namespace nubo
