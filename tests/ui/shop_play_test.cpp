// The shop over a running level of the real game, opened with the HUD's button or B: it stops time,
// leaves out the skins, and on closing hands the level the stored boosters and a newly chosen gun.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/user_data.h"
#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "gameplay/game_control.h"
#include "gameplay/game_loader.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "support/driven_game.h"
#include "ui/pause/game_pause_ui.h"
#include "ui/shop/shop_ui.h"

namespace nubo {
namespace {

// Opens the shop inside a running level and follows what opening and closing do to that level.
// Each test first waits for GamePlayUI, then sends keys and taps through Run. The helpers look
// their objects up afresh at every call, so they stay right when the level's objects change. An
// open shop holds the time scale at 0; closing restores it and hands over boosters and gun, so the
// tests let time pass before they read the hero's body or the level's gun.
class ShopPlayTest : public testing_support::DrivenGame {
 protected:
  engine::Engine& Game() { return driver_->Game(); }
  // `path` is relative to the shop and must exist, since the result is dereferenced at once.
  engine::Object& At(const std::string& path) { return *Game().FindPath("gameplay/ShopUI/" + path); }
  ShopUI& Shop() { return *Game().FindFirst<ShopUI>(true); }
  NuboControl& Hero() { return *Game().FindFirst<GameControl>()->Nubo(); }
  BodyState Body() { return Hero().GetNuboPropeties()->GetBodyState(); }
  GunScriptable* LevelGun() { return Game().FindFirst<GameLoader>()->GunData(); }
  /// Two quick taps on the close button, the second where the button was.
  void DoubleTapClose() {
    engine::Rect r;
    // Measured once, before the first tap, because the button may be gone by the second. The
    // touches then go straight to the input at that fixed point, whatever lies there.
    ASSERT_TRUE(Game().Ui().WindowRect(At("Panel/Close"), r));
    const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    for (int tap = 0; tap < 2; ++tap) {
      Game().Input().TouchEvent(0, engine::Input::Touch::Phase::Began, at);
      driver_->Frame();
      Game().Input().TouchEvent(0, engine::Input::Touch::Phase::Ended, at);
      driver_->Frame();
    }
  }
};

// The key is held for one frame, so press and release are seen apart; the second after it lets the
// shop come up.
constexpr const char* kOpenByKey = "key B down\nframes 1\nkey B up\nwait 1\n";

TEST_F(ShopPlayTest, ItStopsTheLevelLeavesOutSkinsAndUsesOneOfEachBoosterOnClosing) {
  ASSERT_TRUE(Run("set UserData.Coin 500\nuntil UI.GamePlayUI 15\nwait 1\n")) << errors_;
  // The grow booster is only used on a small hero, so the rest of the test depends on this start.
  ASSERT_EQ(Body(), BodyState::Mini);
  ASSERT_TRUE(Run(kOpenByKey)) << errors_;
  // Stored boosters bought here: two grow boosters and a gun booster.
  const std::string boosters = "tap ShopUI/Panel/Pages/Boosters/Viewport/Content/";
  // Two grow boosters, so that one is left over: it shows whether a second tap on close takes
  // another, and later whether a big hero uses one up.
  ASSERT_TRUE(Run("tap ShopUI/Panel/Tabs/Boosters\n" + boosters + "Super/Coin\n" + boosters + "Super/Coin\n" +
                  boosters + "Gun/Coin\n"))
      << errors_;
  // The purchases stay in the store while the shop is open; nothing is handed to the level before
  // it closes.
  ASSERT_EQ(UserData::ItemSuper(), 2);
  ASSERT_EQ(UserData::ItemGun(), 1);
  EXPECT_TRUE(Shop().IsShow());
  EXPECT_EQ(Game().TimeScale(), 0);
  EXPECT_FALSE(At("Panel/Tabs/Skins").ActiveSelf());
  EXPECT_FALSE(Game().Ui().IsTouchable(*Game().FindPath("gameplay/GamePlayUI/Top/Pause")))
      << "the dialog blocks the HUD";
  ASSERT_TRUE(Run(kOpenByKey)) << errors_;
  EXPECT_TRUE(Shop().IsShow()) << "B again while it is open changes nothing";
  ASSERT_TRUE(Run("key Escape down\nframes 1\nkey Escape up\nframes 1\n")) << errors_;
  EXPECT_FALSE(Game().FindFirst<GamePauseUI>(true)->IsShow()) << "no pause under the open shop";
  // The driver's own time goes on during the wait below, so an unchanged play time shows that the
  // level itself is stopped.
  const float clock = Game().FindFirst<GameControl>()->GetGameProperties()->PlayTime();
  ASSERT_TRUE(Run("wait 2\n")) << errors_;
  EXPECT_EQ(Game().FindFirst<GameControl>()->GetGameProperties()->PlayTime(), clock)
      << "the level's clock stands";

  DoubleTapClose();
  EXPECT_FALSE(Shop().IsShow());
  EXPECT_EQ(Game().TimeScale(), 1);
  EXPECT_EQ(UserData::ItemSuper(), 1) << "one grow booster, however often close is tapped";
  EXPECT_EQ(UserData::ItemGun(), 0);
  // The body is read only after the game has run again for a second, since nothing moves on while
  // the time scale is 0.
  ASSERT_TRUE(Run("wait 1\n")) << errors_;
  EXPECT_EQ(Body(), BodyState::Super);

  // Big already: the grow booster stays stored.
  ASSERT_TRUE(Run(std::string(kOpenByKey) + "tap ShopUI/Panel/Close\nwait 1\n")) << errors_;
  EXPECT_EQ(UserData::ItemSuper(), 1);
  EXPECT_EQ(Game().TimeScale(), 1);
}

TEST_F(ShopPlayTest, FreeCoinsThroughTheHouseAdvertLeaveTheLevelStopped) {
  ASSERT_TRUE(Run("until UI.GamePlayUI 15\nwait 1\n")) << errors_;
  ASSERT_TRUE(Run(std::string(kOpenByKey) + "tap ShopUI/Panel/Pages/Coins/Viewport/Content/FreeCoins/Ads\n" +
                  "wait 5.5\ntap Advert/Close\nwait 1\n"))
      << errors_;
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_TRUE(Shop().IsShow());
  // The advert has to put back the time scale it found, which is 0 here; setting it to 1 would
  // start the level under the open shop.
  EXPECT_EQ(Game().TimeScale(), 0) << "the advert gives the shop back its stopped game";
  ASSERT_TRUE(Run("tap ShopUI/Panel/Close\nwait 1\n")) << errors_;
  EXPECT_EQ(Game().TimeScale(), 1);
}

TEST_F(ShopPlayTest, BUnderThePauseScreenOpensNoShop) {
  ASSERT_TRUE(Run("until UI.GamePlayUI 15\nwait 1\nkey Escape down\nframes 1\nkey Escape up\nwait 1\n"))
      << errors_;
  ASSERT_TRUE(Game().FindFirst<GamePauseUI>(true)->IsShow());
  // The pause already holds the time scale at 0, so that value alone could not tell whether a shop
  // had opened; IsShow is asked as well.
  ASSERT_TRUE(Run(kOpenByKey)) << errors_;
  EXPECT_FALSE(Shop().IsShow());
  EXPECT_EQ(Game().TimeScale(), 0) << "the pause keeps the game stopped";
}

TEST_F(ShopPlayTest, ANewlyChosenGunIsLoadedOnClosingButTheSameOneIsNot) {
  ASSERT_TRUE(Run("set GunData.bomb.NumberUsing 3\nuntil UI.GamePlayUI 15\nwait 1\n")) << errors_;
  ASSERT_EQ(LevelGun()->GunName(), "Heart");
  ASSERT_TRUE(
      Run("tap GamePlayUI/Top/Shop\nwait 1\ntap ShopUI/Panel/Tabs/Weapons\n"
          "tap ShopUI/Panel/Pages/Weapons/Viewport/Content/Bomb/Select\ntap ShopUI/Panel/Close\nwait 2\n"))
      << errors_;
  EXPECT_EQ(LevelGun()->GunName(), "Bomb");
  // Three uses were stored and loading the gun takes one: 3 - 1 = 2.
  EXPECT_EQ(LevelGun()->NumberUsing(), 2) << "the level took one use";

  ASSERT_TRUE(
      Run("tap GamePlayUI/Top/Shop\nwait 1\ntap ShopUI/Panel/Tabs/Weapons\n"
          "tap ShopUI/Panel/Pages/Weapons/Viewport/Content/Bomb/Select\ntap ShopUI/Panel/Close\nwait 2\n"))
      << errors_;
  // Closing with the gun the level already has must not load it; a second load would bring the
  // count down to 1.
  EXPECT_EQ(LevelGun()->NumberUsing(), 2) << "the same gun again is not loaded again";
}

}  // namespace
}  // namespace nubo
