#pragma once
/// The level catalogue and the player's progress through it.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/core/object.h"

namespace nubo {

class MapData;

/// One level of a map: its asset name and its stored records.
class LevelData {
 public:
  void Describe(engine::Fields& f) { f("templateName", templateName); }

  MapData* Map() const { return map; }
  const std::string& TemplateName() const { return templateName; }
  /// Best stars 0..3, or -1 when never completed.
  int Star() const;
  void SetStar(int star);
  int HighScore() const;
  void SetHighScore(int score);
  int HighCoin() const;
  void SetHighCoin(int coin);
  int NumberComplete() const;
  void SetNumberComplete(int count);
  bool IsComplete() const { return Star() >= 0; }

  void Init(MapData& owner);
  /// Records a win: better stars, score and coins are kept, the count grows; one flush.
  void Set_Complete(int star, int score, int coin);

  std::string templateName;

 private:
  MapData* map = nullptr;
  std::string keyStar, keyHighScore, keyHighCoin, keyNumberComplete;
};

/// One map (world) of the catalogue.
class MapData {
 public:
  void Describe(engine::Fields& f) {
    f("folderName", folderName);
    f("mapAvatar", mapAvatar);
    f("levels", levels);
  }

  const std::string& FolderName() const { return folderName; }
  const std::string& MapAvatar() const { return mapAvatar; }
  int MinIndex() const { return minIndex; }
  /// "1_The_Forest" reads "The Forest".
  std::string Name() const;
  int Count() const { return static_cast<int>(levels.size()); }
  LevelData* Item(int index);
  /// Levels with stored stars of 0 or more.
  int NumberComplete() const;
  int TotalStar() const;
  void Init(int minIndexOfMap);

  std::string folderName;
  std::string mapAvatar;  // sprite of the map's picture
  std::vector<LevelData> levels;

 private:
  int minIndex = 0;
};

/// The catalogue of maps and levels, and the stored progress: unlocked and selected level, play count.
class GameData final : public engine::Component {
 public:
  static constexpr const char* KEY_GAME_DATA = "GameData";
  static constexpr const char* KEY_PLAY_COUNT = "GameData.PlayCount";
  static constexpr const char* KEY_LEVEL_CURRENT = "GameData.LevelCurrent";
  static constexpr const char* KEY_LEVEL_SELECT = "GameData.LevelSelect";
  static constexpr const char* RESOURCE_FOLDER_LEVEL = "Level";
  static constexpr const char* DEFAULT_MAP_SELECT = "1_The_Forest";
  static constexpr const char* DEFAULT_LEVEL_SELECT = "1_Lv";

  void Describe(engine::Fields& f) override { f("maps", maps); }
  /// Builds the catalogue, unless this copy belongs to a data manager that lost to an earlier one.
  void OnCreate() override;

  // Class-wide
  static int TotalLevel();
  static int TotalPlayCount();
  static void SetTotalPlayCount(int count);
  static int CurrentPlayCount();
  static int LevelCurrent();
  static void SetLevelCurrent(int level);
  static int LevelSelect();
  static void SetLevelSelect(int level);
  static int MapCurrent();
  static int MapSelect();
  static LevelData* LD_Current();
  static LevelData* LD_Select();
  static bool IsEndOfMap();
  static bool IsEndGame();
  static bool IsCompleteGame();
  /// A pending load of the selected level ("Level/<map folder>/<level>").
  static std::shared_ptr<engine::ResourceRequest> LoadSelectLevel();
  /// The resource path of the selected level, or the first level's when none is selected.
  static std::string SelectLevelPath();
  static void Level_Complete(int star, int score, int coin);
  static void Level_Pre();
  static void Level_Next();
  static void Level_SetSelect(int select);
  static void Set_CurrentLevel(int level);

  // Per instance
  /// Shown maps: all but the last, unless the tuning panel shows it too.
  int Count() const;
  MapData* Item(int index);
  void Init();
  void GetData(int index, int& mapIndex, LevelData*& level);
  void GetData(int index, int& mapIndex, LevelData*& level, bool& isEndOfMap, bool& isEndGame);

  std::vector<MapData> maps;

 private:
  void ResolveCurrent();
  void ResolveSelect();
};

}  // namespace nubo
