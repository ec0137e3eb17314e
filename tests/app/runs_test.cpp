// Every level's winning run, replayed in the real game: keys and frames only, ending in a victory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/user_data.h"
#include "drive/driver.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "support/test_engine.h"

namespace {

TEST(Runs, EveryRunStillWinsItsLevel) {
  const std::filesystem::path dir = std::filesystem::path(NUBO_RUNS_DIR);
  int runs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".run") continue;
    SCOPED_TRACE(entry.path().filename().string());
    nubo::DriverOptions options;
    options.graphics = false;
    nubo::Driver driver(options);
    std::ifstream script(entry.path());
    std::ostringstream out, err;
    EXPECT_EQ(driver.RunScript(script, out, err), 0) << err.str();
    ++runs;
  }
  EXPECT_GT(runs, 0);
}

int FirstLevelStars() {
  nubo::DataManager* manager = nubo::DataManager::Instance();
  if (!manager || !manager->GetGameData()) return -1;
  nubo::MapData* map = manager->GetGameData()->Item(0);
  return map && map->Count() > 0 ? map->Item(0)->Star() : -1;
}

// The first level won from a fresh save: through the end screens by taps it plays again, and the
// next launch finds the stars and the wallet of that win.
TEST(Runs, AWonLevelPlaysOnAndIsThereAtTheNextLaunch) {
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

// Where a replay ended: at its victory, or on the line that failed.
struct Ending {
  int line = 0;
  std::uint64_t frame = 0;
  engine::Vec2 hero;
  int score = 0, coins = 0;
  bool won = false;
};

// Replays a run; with `cosmeticSeed` the looks' generator is seeded apart once the level is loaded.
Ending Replay(const std::string& run, std::optional<std::uint64_t> cosmeticSeed) {
  nubo::DriverOptions options;
  options.graphics = false;
  nubo::Driver driver(options);
  std::ifstream script(std::filesystem::path(NUBO_RUNS_DIR) / run);
  Ending ending;
  ending.won = true;
  std::string line, error;
  while (ending.won && std::getline(script, line)) {
    ++ending.line;
    ending.won = driver.Run(line, error);
    if (cosmeticSeed && line.rfind("level ", 0) == 0) driver.Game().CosmeticRandom().Seed(*cosmeticSeed);
  }
  auto* hero = driver.Game().FindFirst<nubo::NuboControl>();
  nubo::GameControl* control = nubo::GameControl::Instance();
  if (!hero || !control) return {};
  ending.frame = driver.Game().GetTime().frame;
  ending.hero = hero->Position();
  ending.score = control->GetGameProperties()->CurrentScore();
  ending.coins = control->GetGameProperties()->CurrentCoin();
  return ending;
}

// New looks never change play: with the looks' generator seeded apart, a run full of floating
// numbers and sparks, or a boss fight that shakes the picture, ends on the same frame, on the same
// spot, with the same score and coins.
TEST(Runs, TheLooksGeneratorNeverChangesPlay) {
  for (const char* run : {"level-26.run", "level-20.run"}) {
    SCOPED_TRACE(run);
    const Ending plain = Replay(run, std::nullopt);
    const Ending apart = Replay(run, 0xfaceull);
    EXPECT_TRUE(plain.won);
    EXPECT_GT(plain.score, 0);
    EXPECT_EQ(apart.line, plain.line);
    EXPECT_EQ(apart.frame, plain.frame);
    EXPECT_EQ(apart.hero, plain.hero);
    EXPECT_EQ(apart.score, plain.score);
    EXPECT_EQ(apart.coins, plain.coins);
  }
}

}  // namespace
