// The shop and the lucky wheel reached from the real home scene by taps alone, on an injected clock;
// wallet, store and records checked at the end of each journey.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/user_data.h"
#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "ui/luckywheel/lucky_wheel_ui.h"

namespace nubo {
namespace {

// Plays the real home scene by script on a fixed date, then checks what the taps left behind.
// Launch starts a new Driver, applies the save lines before home appears, and closes the daily
// dialog so that home takes taps. Run keeps a script's error text in `errors_` for the failure
// messages. Results are read from three sides: the wallet in UserData, the settings store, and the
// records in the log.
class ShopHomeTest : public ::testing::Test {
 protected:
  /// Home at `now`, the daily invitation put away; `prepare` holds `set` lines for the save.
  void Launch(const std::string& now, const std::string& prepare = {}) {
    DriverOptions options;
    options.graphics = false;
    options.now = now;
    driver_ = std::make_unique<Driver>(options);
    // `prepare` has to end with a newline of its own, or its last command would run into `until`.
    ASSERT_TRUE(Run("set HomeUI.AutoPlay 0\n" + prepare +
                    "until HomeUI 20\nwait 1\ntap DailyChallengeUI/Panel/Close\nwait 1\n"))
        << errors_;
  }
  bool Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const bool ok = driver_->RunScript(in, out, err) == 0;
    errors_ = err.str();
    return ok;
  }
  bool FreeSpinOpen() {
    return driver_->Game().FindPath("home/LuckyWheelUI/Panel/Play")->Find<engine::Button>()->Interactable();
  }
  engine::SettingsStore& Store() { return driver_->Game().Settings(); }
  // Counts log lines by plain text, so the two fields must stand next to each other, in this order
  // and without spaces.
  int Records(const std::string& flow, const std::string& where) {
    int count = 0;
    for (const auto& line : driver_->Game().Log().Lines())
      if (line.text.find("\"flowType\":\"" + flow + "\",\"itemType\":\"" + where + "\"") != std::string::npos)
        ++count;
    return count;
  }

  std::unique_ptr<Driver> driver_;
  std::string errors_;
};

TEST_F(ShopHomeTest, ABoosterBoughtInHomesShopIsStoredAndLogged) {
  Launch("2026-03-01T12:00:00", "set UserData.Coin 100\n");
  ASSERT_TRUE(
      Run("tap HomeUI/Right/Shop\nwait 1\ntap ShopUI/Panel/Tabs/Boosters\n"
          "tap ShopUI/Panel/Pages/Boosters/Viewport/Content/Gun/Coin\ntap ShopUI/Panel/Close\nwait 1\n"))
      << errors_;
  // From 100 coins, 20 left means the booster cost 80.
  EXPECT_EQ(UserData::Coin(), 20);
  EXPECT_EQ(UserData::ItemGun(), 1);
  // Read from the store itself with 0 as the fallback, so a count held only in memory would fail.
  EXPECT_EQ(Store().GetInt(UserData::KEY_ITEM_Gun, 0), 1);
  EXPECT_EQ(Records("sink", "ShopSkill"), 1);
  EXPECT_TRUE(Run("tap HomeUI/Play\n")) << "home is back and takes taps: " << errors_;
}

TEST_F(ShopHomeTest, TheDailyFreeSpinPaysOnceAndOpensAgainTheNextDay) {
  Launch("2026-03-01T12:00:00");
  ASSERT_TRUE(Run("tap HomeUI/Left/LuckyWhell\nwait 1.5\ntap LuckyWheelUI/Panel/Play\nwait 8\n")) << errors_;
  // The prize may be coins or a booster, so all three are added up; each starts from nothing in
  // this launch.
  const int prizes = UserData::Coin() + UserData::ItemSuper() + UserData::ItemGun();
  EXPECT_GT(prizes, 0);
  // 1 March 2026 is day 60, counted from 1: 31 + 28 + 1.
  EXPECT_EQ(Store().GetInt(LuckyWheelUI::KEY_FREE_DAY_OF_YEAR, 0), 60);
  EXPECT_EQ(Records("source", "LuckyWheelUI"), UserData::Coin() > 0 ? 1 : 0) << "a coin prize is logged";
  ASSERT_TRUE(Run("tap LuckyWheelUI/Panel/Close\nwait 1\ntap HomeUI/Left/LuckyWhell\nwait 1.5\n")) << errors_;
  EXPECT_FALSE(FreeSpinOpen()) << "shut for the rest of the day";

  // Yesterday's spin is written into the new launch by hand, year and day together, so the wheel
  // has to compare it with the new date.
  Launch("2026-03-02T08:00:00", "set LuckyWheel.Free.Year 2026\nset LuckyWheel.Free.DayOfYear 60\n");
  ASSERT_TRUE(Run("tap HomeUI/Left/LuckyWhell\nwait 1.5\ntap LuckyWheelUI/Panel/Play\nwait 8\n")) << errors_;
  EXPECT_EQ(Store().GetInt(LuckyWheelUI::KEY_FREE_DAY_OF_YEAR, 0), 61);
  EXPECT_FALSE(FreeSpinOpen());
}

}  // namespace
}  // namespace nubo
