// Every level's winning run, replayed in the real game: keys and frames only, ending in a victory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/user_data.h"
#include "drive/driver.h"
#include "enemy/boss/boss_control.h"
#include "engine/core/engine.h"
#include "gameplay/daily_challenge/game_properties.h"
#include "gameplay/enemy_control.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/box/box_control.h"
#include "gameplay/objects/coin_item.h"
#include "gameplay/objects/item_base.h"
#include "gameplay/objects/mission/victory_flag.h"
#include "support/test_engine.h"

namespace {

/// What a level can give, counted from what stands in it as each thing pays when it is taken: the
/// most a player can score, and the part of it that the win brings anyway (its bosses and the flag
/// touched at its foot).
struct Offer {
  int most = 0, won = 0;
};

Offer OfferOf(const engine::Engine& game) {
  Offer offer;
  for (const nubo::CoinItem* coin : game.FindAll<nubo::CoinItem>(true)) offer.most += coin->RewardScore();
  for (const nubo::BoxControl* box : game.FindAll<nubo::BoxControl>(true))
    offer.most +=
        box->RewardScore() + (box->BoxType() == nubo::BoxType::Item ? nubo::ItemBase::RewardScore : 0);
  for (const nubo::EnemyControl* enemy : game.FindAll<nubo::EnemyControl>(true)) {
    offer.most += enemy->RewardScore();
    if (dynamic_cast<const nubo::BossControl*>(enemy)) offer.won += enemy->RewardScore();
  }
  for (const nubo::VictoryObject* end : game.FindAll<nubo::VictoryObject>(true)) {
    // A flag pays by the height it is touched at; the band over the pole's top is a leap few make.
    const auto* flag = dynamic_cast<const nubo::VictoryFlag*>(end);
    offer.most += flag ? flag->RewardScore(nubo::FlagPole::maxBonus) : end->MaxRewardScore();
    offer.won += flag ? flag->RewardScore(1) : 0;
  }
  return offer;
}

/// The runs in the runs folder, by file name, sorted so that the tests keep their order.
std::vector<std::string> RunFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(NUBO_RUNS_DIR)))
    if (entry.path().extension() == ".run") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string RunTestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = std::filesystem::path(info.param).stem().string();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

/// One test a run, so that the runs replay side by side.
class EveryRun : public testing::TestWithParam<std::string> {};

// Each run wins its level in at most half the level's time limit, and the level's three stars can be
// reached yet ask for more than half of what the level offers beyond the win itself.
TEST_P(EveryRun, StillWinsItsLevel) {
  nubo::DriverOptions options;
  options.graphics = false;
  nubo::Driver driver(options);
  std::ifstream script(std::filesystem::path(NUBO_RUNS_DIR) / GetParam());
  ASSERT_TRUE(script) << GetParam();
  std::string start, error;
  while (std::getline(script, start) && (start.empty() || start[0] == '#')) {
  }
  ASSERT_TRUE(driver.Run(start, error)) << error;
  const Offer offer = OfferOf(driver.Game());
  std::ostringstream out, err;
  EXPECT_EQ(driver.RunScript(script, out, err), 0) << err.str();

  const nubo::GameControl* control = nubo::GameControl::Instance();
  const nubo::LevelControl* level = control ? control->Level() : nullptr;
  ASSERT_NE(level, nullptr);
  // The daily game keeps no clock and has no time-out.
  const nubo::GameProperties* properties = control->GetGameProperties();
  if (!dynamic_cast<const nubo::DailyChallenge::GameProperties*>(properties)) {
    EXPECT_GT(properties->PlayTime(), 0.f);
    EXPECT_LE(properties->PlayTime(), level->Time() / 2.f) << "the time limit is tight";
  }
  const float threeStars = level->ScoreStar_3() * static_cast<float>(level->TotalScore());
  EXPECT_LE(threeStars, static_cast<float>(offer.most)) << "three stars cannot be reached";
  EXPECT_GT(threeStars, static_cast<float>(offer.won + offer.most) / 2) << "three stars ask for little";
}

INSTANTIATE_TEST_SUITE_P(Runs, EveryRun, testing::ValuesIn(RunFiles()), RunTestName);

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
