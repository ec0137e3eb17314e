// A first launch played to its end by taps and keys alone: the level won, the skin offer taken for an
// advert, the roulette's bonus, the victory bonus, the rating, and on to the next level. The wallet,
// the store and the records are checked at the end, and keys do nothing under a pop-up.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace nubo {
namespace {

class EndJourneyTest : public ::testing::Test {
 protected:
  EndJourneyTest() {
    DriverOptions options;
    options.graphics = false;
    driver_ = std::make_unique<Driver>(options);
  }
  /// Runs script lines; true when every one succeeded and nothing logged an error.
  bool Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const bool ok = driver_->RunScript(in, out, err) == 0;
    answers_ += out.str();
    errors_ = err.str();
    return ok;
  }
  /// The answer of `get KEY`, as its JSON text.
  std::string Get(const std::string& key) {
    answers_.clear();
    EXPECT_TRUE(Run("get " + key + "\n")) << errors_;
    return answers_.substr(0, answers_.find('\n'));
  }
  int Records(const std::string& part) {
    int count = 0;
    for (const auto& line : driver_->Game().Log().Lines())
      if (line.text.find(part) != std::string::npos) ++count;
    return count;
  }
  static std::string WinningRun() {
    std::ifstream file(std::string(NUBO_RUNS_DIR) + "/level-01.run");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::unique_ptr<Driver> driver_;
  std::string answers_, errors_;
};

TEST_F(EndJourneyTest, AWonFirstLevelGoesThroughEveryEndScreenAndPaysEachRewardOnce) {
  // The remote configuration offers the first skin once the win has opened the second level;
  // adverts are always earned.
  ASSERT_TRUE(
      Run("set sc_remote_config {\"code\":\"0\",\"data\":{\"Android_UnlockSkin_Nubo_Level\":1}}\n"
          "set Tolvik.Hack.Ads.NoAdsReward 1\n" +
          WinningRun()))
      << errors_;
  ASSERT_TRUE(Run("until UnlockSkinUI 30\n")) << errors_;
  const int levelCoins = std::stoi(Get("UserData.Coin"));

  ASSERT_TRUE(Run("tap UnlockSkinUI/Panel/Buy\nkey Return down\nkey Return up\nuntil GameRewardUI 10\n"))
      << errors_;
  EXPECT_EQ(Get("UserData.SkinSelect"), "1");
  EXPECT_EQ(Get("SkinData.Sunny.Own"), "1");

  // The bonus as soon as the roulette offers it, tapped twice.
  ASSERT_TRUE(Run("tap GameRewardUI/Panel/Choice/Bonus\nframes 1\n")) << errors_;
  const int afterRoulette = std::stoi(Get("UserData.Coin"));
  const int roulette = afterRoulette - levelCoins;
  EXPECT_TRUE(roulette >= 40 && roulette <= 240 && roulette % 40 == 0) << roulette;

  ASSERT_TRUE(Run("until GameVictoryUI 10\ntap GameVictoryUI/Panel/BonusCoin\nuntil RateUI 10\n")) << errors_;
  EXPECT_EQ(std::stoi(Get("UserData.Coin")), afterRoulette + 50);
  // The victory's keys (H home, R replay) lie under the rating: a key reaches only what a finger could.
  ASSERT_TRUE(
      Run("key H down\nkey H up\nkey R down\nkey R up\nframes 3\nuntil RateUI 1\nuntil GameVictoryUI 1\n"))
      << errors_;
  EXPECT_EQ(Get("GameData.PlayCount"), "1") << "a key under the rating replayed the level";
  ASSERT_TRUE(Run("tap RateUI/Panel/Stars/Rate5\n")) << errors_;
  EXPECT_EQ(Get("Quen_Manager.Rate"), "1");
  EXPECT_EQ(Get("RateUI.LastShowPlayCount"), "1");

  // Next plays the level that the win opened.
  ASSERT_TRUE(Run("tap GameVictoryUI/Panel/NextPlay\nwait 3\nkey Right down\nwait 1\nkey Right up\n"))
      << errors_;
  EXPECT_EQ(Get("GameData.PlayCount"), "2") << "the next level was loaded";
  EXPECT_EQ(Get("GameData.LevelSelect"), "1");

  EXPECT_EQ(Records("\"itemType\":\"GameRewardUI\",\"itemId\":\"\",\"currency\":\"Coin\",\"amount\":" +
                    std::to_string(roulette)),
            1);
  EXPECT_EQ(Records("\"itemType\":\"GameVictoryUI\",\"itemId\":\"\",\"currency\":\"Coin\",\"amount\":50"), 1);
  EXPECT_EQ(Records("\"adWhere\":\"FlashSale\""), 1) << "the key that followed the tap found the offer gone";
  EXPECT_EQ(Records("\"adWhere\":\"GameRewardUI\""), 1);
  EXPECT_EQ(Records("\"adWhere\":\"GameVictoryUI\""), 1);
}

}  // namespace
}  // namespace nubo
