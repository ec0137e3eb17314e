// The daily challenge as a player meets it, by taps in the real game on a set clock: the invitation,
// the day's free play, the victory's count-up and best, the extra play for an advert, the countdown
// on home, and the next day's invitation; then a lost daily play and the best kept across plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "data/daily_challenge_data.h"
#include "data/user_data.h"
#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/mission/daily_challenge/victory_flag.h"
#include "gameplay/tiled_control.h"
#include "support/test_engine.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {
namespace {

constexpr const char* kSunday = "2026-03-01T12:00:00";
constexpr const char* kMonday = "2026-03-02T09:00:00";
constexpr const char* kDaily = "daily_challenge/";
constexpr float kPoleTouch = 3;  // tiles up the pole where the hero touches it
constexpr int kBestToClose = 2;  // seconds at least from the best result to the close button

class DailyTest : public ::testing::Test {
 protected:
  ~DailyTest() override {
    driver_.reset();
    if (!save_.empty()) std::filesystem::remove_all(save_);
  }
  /// A later launch on this test's own save at `now`: home first, not straight into play.
  void Launch(const std::string& now, const std::string& prepare = "") {
    if (save_.empty()) save_ = testing_support::TempFolder("daily");
    driver_.reset();
    DriverOptions options;
    options.graphics = false;
    options.now = now;
    options.saveDir = save_;
    driver_ = std::make_unique<Driver>(options);
    Run("set HomeUI.AutoPlay 0\n" + prepare + "until HomeUI 20\n");
  }
  void Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(driver_->RunScript(in, out, err), 0) << err.str();
  }
  engine::Engine& Game() { return driver_->Game(); }
  engine::Object* At(const std::string& path) { return Game().FindPath(path); }
  std::string Text(const std::string& path) {
    engine::Object* object = At(kDaily + path);
    return object ? object->Find<engine::UiText>()->GetText() : "<" + path + " missing>";
  }
  bool Active(const std::string& path) {
    engine::Object* object = At(kDaily + path);
    return object && object->ActiveInHierarchy();
  }
  NuboControl* Hero() { return Game().FindFirst<NuboControl>(); }
  GameProperties* Properties() { return GameControl::Instance()->GetGameProperties(); }

  /// Frames until the daily level gives the hero to the player.
  void UntilPlaying() {
    for (int frame = 0; frame < 20 * 60; ++frame) {
      if (NuboControl* hero = Hero();
          hero && hero->IsEnableInput() && Game().Assets().SceneName() == "scenes/daily_challenge")
        return;
      driver_->Frame();
    }
    FAIL() << "the daily level never started";
  }
  /// Drops the hero in front of the gold flag and runs him into it; returns the play's coins.
  int WinAtTheFlag() {
    const auto* flag = Game().FindFirst<DailyChallenge::VictoryFlag>();
    EXPECT_TRUE(flag);
    if (!flag) return -1;
    const engine::Vec2 pole = flag->Position();
    Run("place " + std::to_string(pole.x - 1) + " " +
        std::to_string(pole.y + kPoleTouch * TiledControl::SIZE_HEIGHT) +
        "\nkey Right down\nuntil victory 30\nkey Right up\n");
    return Properties()->CurrentCoin();
  }
  /// The count-up, frame by frame, until the close button comes: never down, never past the coins.
  /// Then the best, and the close button a pause after it, with or without the extra play.
  void WatchTheCount(int coin) {
    int last = 0, frames = 0, steps = 0, bestAt = -1;
    while (!Active("GameVictoryUI/Panel/Home") && frames++ < 15 * 60) {
      if (bestAt < 0 && Active("GameVictoryUI/Panel/BestLabel")) bestAt = frames;
      const int shown = std::stoi(Text("GameVictoryUI/Panel/Coin/Text"));
      EXPECT_GE(shown, last);
      EXPECT_LE(shown, coin);
      steps += shown != last;
      last = shown;
      driver_->Frame();
    }
    // At sixty frames a second a coin takes several frames: the fraction must carry over.
    EXPECT_GT(steps, coin / 2) << "the count runs through the numbers, not straight to the end";
    EXPECT_EQ(Text("GameVictoryUI/Panel/Coin/Text"), std::to_string(coin));
    EXPECT_TRUE(Active("GameVictoryUI/Panel/Home"));
    ASSERT_GE(bestAt, 0) << "the best is shown before close";
    EXPECT_GE(frames - bestAt, kBestToClose * 60) << "close waits out the pause after the best";
  }
  /// Taps through the house advert to its end.
  void WatchAdvert(const std::string& button) { Run("tap " + button + "\nwait 5.2\ntap Advert/Close\n"); }

  std::unique_ptr<Driver> driver_;
  std::string save_;
};

TEST_F(DailyTest, InvitationPlayVictoryExtraPlayCountdownAndTheNextDay) {
  Launch(kSunday);
  Run("until DailyChallengeUI 5\ntap DailyChallengeUI/Panel/AcceptChallenge\n");
  UntilPlaying();
  EXPECT_EQ(DailyChallengeData::Year(), 2026);
  EXPECT_EQ(DailyChallengeData::DayOfYear(), 60) << "the free play of the day is spent";
  EXPECT_TRUE(DailyChallengeData::PlayAds());
  Run("wait 3\n");
  EXPECT_EQ(Text("GamePlayUI/Top/Day/Text"), "1") << "Sunday";
  EXPECT_EQ(Text("GamePlayUI/Top/Coin/Text"), "0") << "the coins of this play, not the wallet";
  EXPECT_EQ(Hero()->GetNuboPropeties()->GetBodyState(), BodyState::Super) << "big from the start";
  EXPECT_TRUE(Properties()->GunFreeFire());
  EXPECT_EQ(UserData::ItemSuper(), 0);
  EXPECT_EQ(UserData::ItemGun(), 0);
  EXPECT_EQ(Properties()->PlayTime(), 0) << "no clock runs";

  const int wallet = UserData::Coin();
  const int coin = WinAtTheFlag();
  EXPECT_GT(coin, 0) << "the gold flag pays";
  EXPECT_EQ(UserData::Coin(), wallet + coin);
  Run("until DailyChallenge.GameVictoryUI 5\n");
  WatchTheCount(coin);
  EXPECT_EQ(Text("GameVictoryUI/Panel/Best/Text"), std::to_string(coin));
  EXPECT_EQ(DailyChallengeData::GetHighCoin(), coin);
  EXPECT_TRUE(Active("GameVictoryUI/Panel/Replay")) << "the day's extra play is open";

  WatchAdvert("GameVictoryUI/Panel/Replay");
  UntilPlaying();
  EXPECT_FALSE(DailyChallengeData::PlayAds()) << "the extra play is taken";
  EXPECT_FALSE(Active("GameVictoryUI/Panel/Home"));
  Run("wait 1\n");
  EXPECT_EQ(Text("GamePlayUI/Top/Coin/Text"), "0");
  const int again = WinAtTheFlag();
  Run("until DailyChallenge.GameVictoryUI 5\n");
  WatchTheCount(again);
  EXPECT_FALSE(Active("GameVictoryUI/Panel/Replay")) << "only close is left";

  Run("tap GameVictoryUI/Panel/Home\nuntil HomeUI 20\n");
  engine::Object* daily = At("home/HomeUI/Left/DailyChallenge");
  ASSERT_TRUE(daily);
  EXPECT_FALSE(daily->Find<engine::Button>()->Interactable());
  EXPECT_EQ(At("home/HomeUI/Left/DailyChallenge/Countdown")->Find<engine::UiText>()->GetText().substr(0, 3),
            "11:")
      << "the wait until midnight";

  Launch(kMonday);
  Run("until DailyChallengeUI 5\ntap DailyChallengeUI/Panel/AcceptChallenge\n");
  UntilPlaying();
  Run("wait 1\n");
  EXPECT_EQ(Text("GamePlayUI/Top/Day/Text"), "2") << "Monday";
  EXPECT_TRUE(DailyChallengeData::PlayAds()) << "a new day opens the extra play again";
}

TEST_F(DailyTest, ALostDailyPlayOffersNoRescueAndReplaysOnlyForAnAdvert) {
  Launch(kSunday);
  Run("daily 1\nwait 1\n");
  Run("place 3 -30\nuntil DailyChallenge.GameOverUI 10\n");
  EXPECT_FALSE(At(kDaily + std::string("GameRescueUI"))) << "the daily scene has no rescue";
  EXPECT_EQ(Text("GameOverUI/Panel/Ribbon/Text"), "YOU DIE!");
  Run("wait 4\n");
  ASSERT_TRUE(Active("GameOverUI/Panel/Replay"));
  WatchAdvert("GameOverUI/Panel/Replay");
  UntilPlaying();
  EXPECT_FALSE(DailyChallengeData::PlayAds()) << "the replay was the day's extra play";
  EXPECT_EQ(DailyChallengeData::Level(), 1) << "the same level again";
}

TEST_F(DailyTest, TheDailyPauseIsTheMainGamesWithItsRating) {
  Launch(kSunday);
  Run("daily 1\nwait 1\nkey Escape down\nframes 1\nkey Escape up\nwait 0.5\n");
  ASSERT_TRUE(Active("GamePauseUI/Panel/Rate"));
  Run("tap GamePauseUI/Panel/Rate\nwait 0.5\n");
  EXPECT_TRUE(Active("RateUI/Panel")) << "the rate button opens the rating popup";
}

TEST_F(DailyTest, TheBestOfTheDaysLevelIsKeptAcrossPlays) {
  const struct { int stored; } cases[] = {{0}, {20}, {999}};
  for (const auto& c : cases) {
    save_.clear();
    Launch(kSunday, "set DailyChallenge.HighCoin[0] " + std::to_string(c.stored) + "\n");
    Run("daily 1\nwait 1\n");
    const int coin = WinAtTheFlag();
    Run("until DailyChallenge.GameVictoryUI 5\n");
    WatchTheCount(coin);
    const int best = std::max(coin, c.stored);
    EXPECT_EQ(Text("GameVictoryUI/Panel/Best/Text"), std::to_string(best)) << "stored " << c.stored;
    EXPECT_EQ(DailyChallengeData::GetHighCoin(), best) << "stored " << c.stored;
  }
}

}  // namespace
}  // namespace nubo
