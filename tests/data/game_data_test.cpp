// The level catalogue: global indexes, unlocking in order, best records, the hidden last map.
#include "data/game_data.h"

#include "data/hack_settings.h"
#include "data_fixture.h"

using nubo::GameData;

namespace {

// Looks the manager up at each call, so it needs a living engine from MakeDataEngine and follows
// the newest one when a test makes a second.
GameData& Catalogue() { return *nubo::DataManager::Instance()->GetGameData(); }

// Three levels and two make 5; the third map is left out. Indexes are global, so the second map
// starts at 3 and its 2_Lv is level 4. Asking past the end gives null for maps and levels alike,
// and a level never won has -1 stars, which keeps it apart from a stored 0.
TEST(GameData, FreshInstallShowsAllButTheLastMap) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  EXPECT_EQ(Catalogue().Count(), 2);
  EXPECT_EQ(GameData::TotalLevel(), 5);
  EXPECT_EQ(GameData::LevelCurrent(), 0);
  EXPECT_EQ(GameData::LevelSelect(), 0);
  EXPECT_FALSE(GameData::IsEndGame());
  EXPECT_EQ(Catalogue().Item(1)->MinIndex(), 3);
  EXPECT_EQ(Catalogue().Item(1)->Name(), "The Desert");
  EXPECT_EQ(Catalogue().Item(2), nullptr);
  EXPECT_EQ(Catalogue().Item(0)->Item(3), nullptr);
  EXPECT_EQ(GameData::LD_Select()->Star(), -1);
  EXPECT_EQ(GameData::SelectLevelPath(), "Level/1_The_Forest/1_Lv");

  nubo::HackSettings::SetMapHack(true);
  // Init builds the shown maps again after the switch, and the hidden level brings the total to 5
  // + 1 = 6.
  Catalogue().Init();
  EXPECT_EQ(GameData::TotalLevel(), 6);
}

// The arguments of Level_Complete are stars, score and coins. Each record keeps its own best:
// after (3, 900, 20) and (1, 100, 30) the level holds 3, 900 and 30, a mix of both runs, while the
// number of completions counts both.
TEST(GameData, WinsUnlockInOrderAndRecordsOnlyImprove) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  GameData::Level_Complete(3, 900, 20);
  EXPECT_EQ(GameData::LevelCurrent(), 1);
  GameData::Level_Next();
  EXPECT_EQ(GameData::LevelSelect(), 1);
  GameData::Level_Next();  // level 2 is not unlocked yet
  EXPECT_EQ(GameData::LevelSelect(), 1);

  GameData::Level_Pre();
  GameData::Level_Complete(1, 100, 30);  // an older level: records only
  const auto* first = Catalogue().Item(0)->Item(0);
  EXPECT_EQ(first->Star(), 3);
  EXPECT_EQ(first->HighScore(), 900);
  EXPECT_EQ(first->HighCoin(), 30);
  EXPECT_EQ(first->NumberComplete(), 2);
  EXPECT_EQ(GameData::LevelCurrent(), 1);
  // The save key is made of the folder and template names, so renaming either would lose the
  // stored record.
  EXPECT_EQ(e->Settings().GetInt("GameData.Maps[1_The_Forest].1_Lv.Star", -9), 3);

  GameData::Level_SetSelect(4);  // above the unlocked level: clamped
  EXPECT_EQ(GameData::LevelSelect(), 1);
  EXPECT_EQ(GameData::MapSelect(), 0);
}

TEST(GameData, TheLastLevelCompletesTheGameAndGoesNoFurther) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  // 99 is clamped to 4, the last of five levels counted from 0.
  GameData::Set_CurrentLevel(99);
  EXPECT_EQ(GameData::LevelCurrent(), 4);
  GameData::Level_SetSelect(4);
  EXPECT_TRUE(GameData::IsEndGame());
  EXPECT_TRUE(GameData::IsEndOfMap());
  EXPECT_EQ(GameData::MapSelect(), 1);
  GameData::Level_Complete(2, 10, 1);
  EXPECT_TRUE(GameData::IsCompleteGame());
  EXPECT_EQ(GameData::LevelCurrent(), 4);
  GameData::Level_Next();
  EXPECT_EQ(GameData::LevelSelect(), 4);
  // Lowering the unlocked level pulls the selection down with it.
  GameData::Set_CurrentLevel(1);
  EXPECT_EQ(GameData::LevelSelect(), 1);
}

// The stars are written straight to the store, so nothing has moved the unlocked level yet. Both
// the first and second levels have them, yet one Init goes from 0 to 1 and not on to 2.
TEST(GameData, InitMovesACompletedUnlockedLevelOnByExactlyOne) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  e->Settings().SetInt("GameData.Maps[1_The_Forest].1_Lv.Star", 2);
  e->Settings().SetInt("GameData.Maps[1_The_Forest].2_Lv.Star", 1);
  Catalogue().Init();
  EXPECT_EQ(GameData::LevelCurrent(), 1);
}

TEST(GameData, HidingTheLastMapAgainLeavesItsProgressResolvingToTheLastShownLevel) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  nubo::HackSettings::SetMapHack(true);
  Catalogue().Init();
  // Index 5 is the sixth level, which exists only while the last map is shown.
  GameData::Set_CurrentLevel(5);
  GameData::Level_SetSelect(5);
  EXPECT_EQ(GameData::MapSelect(), 2);

  nubo::HackSettings::SetMapHack(false);
  Catalogue().Init();
  EXPECT_EQ(GameData::TotalLevel(), 5);
  EXPECT_EQ(GameData::LevelSelect(), 5) << "the stored index is left as it was";
  EXPECT_EQ(GameData::MapSelect(), 1);
  EXPECT_EQ(GameData::LD_Select(), Catalogue().Item(1)->Item(1)) << "it reads as the last shown level";
  EXPECT_TRUE(GameData::IsEndGame());
  EXPECT_EQ(GameData::SelectLevelPath(), "Level/2_The_Desert/2_Lv");
  // The result is 4 and not 3: the step is taken from the stored 5, not from level 4 that it reads
  // as.
  GameData::Level_Pre();
  EXPECT_EQ(GameData::LevelSelect(), 4) << "the next selection change rewrites it";

  // The last map is hidden only when others remain, otherwise there would be nothing to play.
  // Catalogue() now answers for this second engine, though the first is still alive.
  auto single = data_testing::MakeDataEngine("[{folderName: 1_The_Forest, levels: [{templateName: 1_Lv}]}]");
  EXPECT_EQ(Catalogue().Count(), 1) << "a catalogue of one map shows it";
  EXPECT_TRUE(GameData::IsEndGame()) << "its one level is the last";
}

TEST(GameData, LoadingCountsPlaysAndFallsBackWithoutLevels) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  auto request = GameData::LoadSelectLevel();
  EXPECT_EQ(request->Path(), "Level/1_The_Forest/1_Lv");
  EXPECT_EQ(GameData::TotalPlayCount(), 1);
  EXPECT_EQ(GameData::CurrentPlayCount(), 1);

  // With no levels the current index is -1 and the selection null, so callers must check before
  // using it. The path still names a default level.
  auto empty = data_testing::MakeDataEngine("[]");
  EXPECT_EQ(GameData::TotalLevel(), 0);
  EXPECT_EQ(GameData::LevelCurrent(), -1);
  EXPECT_EQ(GameData::LD_Select(), nullptr);
  EXPECT_EQ(GameData::SelectLevelPath(), "Level/1_The_Forest/1_Lv");
  GameData::Level_Complete(3, 1, 1);  // nothing to record, nothing breaks
}

}  // namespace
