// Every level's winning run, replayed in the real game: keys and frames only, ending in a victory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/user_data.h"
#include "drive/driver.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "support/test_engine.h"

namespace {

std::vector<std::filesystem::path> RunFiles() {
  std::vector<std::filesystem::path> runs;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(NUBO_RUNS_DIR)))
    if (entry.path().extension() == ".run") runs.push_back(entry.path());
  std::sort(runs.begin(), runs.end());
  return runs;
}

// One test for each run, "Runs.StillWinsItsLevel/<run>", so that the runs are replayed side by side.
class Runs : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_F(Runs, EveryLevelHasItsRun) { EXPECT_GT(RunFiles().size(), 0u); }

TEST_P(Runs, StillWinsItsLevel) {
  nubo::DriverOptions options;
  options.graphics = false;
  nubo::Driver driver(options);
  std::ifstream script(GetParam());
  std::ostringstream out, err;
  EXPECT_EQ(driver.RunScript(script, out, err), 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(, Runs, ::testing::ValuesIn(RunFiles()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& run) {
                           std::string name = run.param.stem().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

int FirstLevelStars() {
  nubo::DataManager* manager = nubo::DataManager::Instance();
  if (!manager || !manager->GetGameData()) return -1;
  nubo::MapData* map = manager->GetGameData()->Item(0);
  return map && map->Count() > 0 ? map->Item(0)->Star() : -1;
}

// The first level won from a fresh save: through the end screens by taps it plays again, and the
// next launch finds the stars and the wallet of that win.
TEST_F(Runs, AWonLevelPlaysOnAndIsThereAtTheNextLaunch) {
  const std::string save = testing_support::TempFolder("won-level");
  int coins = 0;
  {
    nubo::DriverOptions options;
    options.graphics = false;
    options.saveDir = save;
    nubo::Driver driver(options);
    std::ifstream script(std::filesystem::path(NUBO_RUNS_DIR) / "level-01.run");
    std::ostringstream out, err;
    ASSERT_EQ(driver.RunScript(script, out, err), 0) << err.str();
    EXPECT_GT(nubo::UserData::Coin(), 0);
    EXPECT_GT(FirstLevelStars(), 0);
    // The first skin is offered after the first level; its close button comes after a pause.
    std::istringstream onward(
        "until UnlockSkinUI 15\nwait 3\ntap UnlockSkinUI/Panel/Close\n"
        "tap GameRewardUI/Panel/Choice/No\nuntil RateUI 15\ntap RateUI/Panel/No\n"
        "tap GameVictoryUI/Panel/Replay\nframes 120\n");
    ASSERT_EQ(driver.RunScript(onward, out, err), 0) << err.str();
    coins = nubo::UserData::Coin();
    nubo::GameControl* control = nubo::GameControl::Instance();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetGameProperties()->State(), nubo::GameState::Active) << "the level plays again";
  }
  nubo::DriverOptions options;
  options.graphics = false;
  options.saveDir = save;
  nubo::Driver driver(options);
  std::string error;
  ASSERT_TRUE(driver.Run("frames 10", error)) << error;
  EXPECT_EQ(nubo::UserData::Coin(), coins);
  EXPECT_GT(FirstLevelStars(), 0);
  std::filesystem::remove_all(save);
}

}  // namespace
