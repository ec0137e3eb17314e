// The shop opened from home, tapped through the real hit test: tabs, boosters, guns, skins, free
// coins, the header's counters, and what a double tap may never do.

#include <gtest/gtest.h>

#include <string>

#include "data/game_data.h"
#include "data/skin_scriptable.h"
#include "data/user_data.h"
#include "dialog_fixture.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "services/remote_config_manager.h"
#include "ui/frame/message_ui.h"
#include "ui/shop/shop_ui.h"

namespace nubo::testing {
namespace {

// Each test launches the shop prefab through Open, taps it by path and then compares labels on
// screen with the stored state and the logged records. The Weapon, Booster and Skin helpers build
// paths inside one page, so a test opens that page's tab before it taps a card. A tap can start an
// advert, and EndAdvert then says whether it was watched to the end (true) or closed early
// (false). Steps within a test build on each other, as wallet, counters and selection carry over.
constexpr const char* kHomeShop = "extends: prefabs/ui/shop_ui\ncomponents: {ShopUI: {isInGame: false}}\n";

class ShopTest : public DialogTest {
 protected:
  // Launch has to come first, as Shop() looks in the launched tree. The wallet is filled before
  // Show, and a second passes before the test's first tap.
  void Open(int coins = 0) {
    Launch(kHomeShop);
    UserData::AddCoin(coins);
    Shop().Show(nullptr);
    Seconds(1);
  }
  // The result of Find is dereferenced unchecked, so this can be called only once the shop has
  // been launched.
  ShopUI& Shop() { return *Root().Find<ShopUI>(); }
  bool PageShown(const char* page) { return At(std::string("Panel/Pages/") + page).ActiveInHierarchy(); }
  bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
  std::string Toast() { return Text("Message/Banner/Mask/Row/Text"); }
  // The index is the gun's place in UserData's list, the same number that GunSelectIndex()
  // reports: Kunai is 2 and Wrench is 3.
  GunScriptable& Gun(int index) { return *Engine().FindFirst<UserData>(true)->guns[index]; }
  void OpenTab(const char* tab) {
    Tap(std::string("Panel/Tabs/") + tab);
    Frames(2);
  }
  // The part may itself be a path: "Kunai" with "Coin/Tag" ends in "Content/Kunai/Coin/Tag".
  static std::string Weapon(const char* gun, const char* part) {
    return std::string("Panel/Pages/Weapons/Viewport/Content/") + gun + "/" + part;
  }
  static std::string Booster(const char* item, const char* part) {
    return std::string("Panel/Pages/Boosters/Viewport/Content/") + item + "/" + part;
  }
  static std::string Skin(const char* skin, const char* part) {
    return std::string("Panel/Pages/Skins/Viewport/Content/") + skin + "/" + part;
  }
};

TEST_F(ShopTest, OpensOnTheFirstTabAndShowsOnePageAtATime) {
  Open();
  ExpectTouchTargets();
  EXPECT_TRUE(PageShown("Coins"));
  EXPECT_TRUE(Shown("Panel/Tabs/Skins")) << "home keeps the skin tab";
  EXPECT_EQ(Engine().TimeScale(), 1) << "home's shop never stops time";
  // Coins is already open, so the round starts elsewhere and each tap has to switch pages. The
  // inner loop looks at all four, so an old page left on behind the new one fails as well.
  for (const char* tab : {"Boosters", "Weapons", "Skins", "Coins"}) {
    OpenTab(tab);
    for (const char* page : {"Coins", "Boosters", "Weapons", "Skins"})
      EXPECT_EQ(PageShown(page), std::string(page) == tab) << "after " << tab << ": " << page;
  }
  // The shop is closed on Skins because closing it on Coins would let the last checks pass even if
  // it remembered its tab.
  OpenTab("Skins");
  Tap("Panel/Close");
  Seconds(1);
  EXPECT_FALSE(Shop().IsShow());
  Shop().Show(nullptr);
  Seconds(1);
  EXPECT_TRUE(PageShown("Coins")) << "it always opens on the first tab";
  EXPECT_FALSE(PageShown("Skins"));
}

TEST_F(ShopTest, ABoosterEarnedByAdvertsCountsThemAndPaysOnTheLastOne) {
  Open();
  OpenTab("Boosters");
  const std::string ads = Booster("Super", "Ads");
  EXPECT_EQ(Text(ads + "/Text"), "0/2");
  EXPECT_EQ(Text(Booster("Super", "Title")), "+1 NUBO");
  EXPECT_EQ(Text(Booster("GunPack", "Title")), "+3 WEAPON");

  Tap(ads);
  EndAdvert(false);
  EXPECT_EQ(Text(ads + "/Text"), "0/2") << "an advert closed early counts for nothing";

  Tap(ads);
  EndAdvert(true);
  EXPECT_EQ(Text(ads + "/Text"), "1/2");
  // The default of -1 differs from every count, so a key that was never stored cannot pass for a
  // zero.
  EXPECT_EQ(Engine().Settings().GetInt("ShopUI.SKILL.Super", -1), 1);
  EXPECT_EQ(UserData::ItemSuper(), 0);

  Tap(ads);
  EndAdvert(true);
  // The second full advert makes two of two: the item is paid and the count starts over, so the
  // label goes back to 0/2 and never rests on 2/2.
  EXPECT_EQ(Text(ads + "/Text"), "0/2");
  EXPECT_EQ(UserData::ItemSuper(), 1);
  EXPECT_EQ(Engine().Settings().GetInt("ShopUI.SKILL.Super", -1), 0);
  // One advert closed early and two watched make three, so a request is logged whether or not it
  // pays.
  EXPECT_EQ(Logged({"\"adWhere\":\"ShopSkill\""}), 3) << "each request is logged";
}

TEST_F(ShopTest, ABoosterForCoinsChargesOncePerTapAndNeverWithTooFewCoins) {
  Open(100);
  OpenTab("Boosters");
  Tap(Booster("SuperPack", "Coin"));  // 150: too dear
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(UserData::ItemSuper(), 0);
  EXPECT_EQ(Toast(), "NOT ENOUGH COIN");

  DoubleTap(Booster("Gun", "Coin"));  // 80 each: the second tap finds 20 coins
  EXPECT_EQ(UserData::Coin(), 20);
  EXPECT_EQ(UserData::ItemGun(), 1);
  // The refused tap must leave no record: one sink of 80 accounts for the whole fall from 100 to
  // 20.
  EXPECT_EQ(CoinRecords("sink", "ShopSkill", 80), 1);
  EXPECT_EQ(Toast(), "NOT ENOUGH COIN");
}

TEST_F(ShopTest, AGunForCoinsIsOwnedSelectedAndShownInTheHeader) {
  Open(1000);
  OpenTab("Weapons");
  GunScriptable& kunai = Gun(2);
  ASSERT_FALSE(kunai.Own());
  EXPECT_EQ(Text(Weapon("Kunai", "Coin/Tag")), "Forever");
  EXPECT_EQ(Text(Weapon("Kunai", "Ads/Tag")), "1 Round");
  // Taken from the gun's own data, so the checks below need no change when the price does, as long
  // as 1000 coins cover it.
  const int price = kunai.PriceCoin();
  DoubleTap(Weapon("Kunai", "Coin"));
  EXPECT_EQ(UserData::Coin(), 1000 - price) << "the second tap finds the button gone";
  EXPECT_TRUE(kunai.Own());
  EXPECT_FALSE(Gun(1).Own()) << "every other gun keeps its own stored state";
  EXPECT_FALSE(Gun(3).Own());
  EXPECT_EQ(UserData::GunSelectIndex(), 2);
  EXPECT_FALSE(Shown(Weapon("Kunai", "Coin")));
  EXPECT_FALSE(Shown(Weapon("Kunai", "Ads")));
  EXPECT_EQ(Text(Weapon("Kunai", "Select/Text")), "SELECTED");
  EXPECT_EQ(Text(Weapon("Heart", "Select/Text")), "SELECT");
  EXPECT_EQ(CoinRecords("sink", "ShopWeapon", price), 1);
  EXPECT_EQ(Toast(), "PURCHASE SUCCESSFUL");

  // Kunai stays owned when Heart is chosen, so its label falls back to SELECT and no price
  // returns.
  Tap(Weapon("Heart", "Select"));
  EXPECT_EQ(UserData::GunSelectIndex(), 0);
  EXPECT_EQ(Text(Weapon("Kunai", "Select/Text")), "SELECT");
}

TEST_F(ShopTest, AGunEarnedByAdvertsGivesOneUseThatALevelSpends) {
  Open();
  OpenTab("Weapons");
  GunScriptable& wrench = Gun(3);
  // The labels below count out of three, so the test stops here if the gun asks for another number
  // of adverts.
  ASSERT_EQ(wrench.PriceVideo(), 3);
  Wheel("Panel/Pages/Weapons/Viewport", -10);  // the last card lies beyond the right edge
  const std::string ads = Weapon("Wrench", "Ads");
  for (const char* shown : {"1/3", "2/3"}) {
    Tap(ads);
    EndAdvert(true);
    EXPECT_EQ(Text(ads + "/Text"), shown);
  }
  // The third advert stands outside the loop because it pays: the count returns to 0 and one use
  // is added, with no 3/3 to read.
  Tap(ads);
  EndAdvert(true);
  EXPECT_EQ(wrench.NumberUsing(), 1);
  EXPECT_EQ(wrench.NumberAds(), 0);
  EXPECT_FALSE(wrench.Own()) << "adverts never buy a gun for good";
  EXPECT_EQ(UserData::GunSelectIndex(), 3);
  EXPECT_FALSE(Shown(ads));
  EXPECT_TRUE(Shown(Weapon("Wrench", "Select")));
  EXPECT_TRUE(Shown(Weapon("Wrench", "Coin"))) << "it can still be bought for good";

  wrench.LoadAsync_Gun();  // a level takes the gun: the use is spent
  // The use was spent outside the shop, so the tab is left and opened again before the card is
  // read.
  OpenTab("Boosters");
  OpenTab("Weapons");
  EXPECT_TRUE(Shown(ads));
  EXPECT_FALSE(Shown(Weapon("Wrench", "Select")));
  EXPECT_EQ(Text(ads + "/Text"), "0/3");
}

TEST_F(ShopTest, ASkinUnlockedByAnAdvertIsSelectedAndAnotherOwnedOneCanBeChosen) {
  Open();
  OpenTab("Skins");
  EXPECT_EQ(Text(Skin("Sunny", "Title")), "SUNNY");
  EXPECT_TRUE(Shown(Skin("Sunny", "Unlock")));
  EXPECT_EQ(Text(Skin("Nubo", "Select/Text")), "SELECTED");
  EXPECT_EQ(Text(Skin("ComingSoon", "Text")), "COMING SOON");

  Tap(Skin("Sunny", "Unlock"));
  EndAdvert(false);
  // Sunny is index 1 in the skins list, which is also the value SkinSelectIndex() gives once it is
  // chosen.
  EXPECT_FALSE(Engine().FindFirst<UserData>(true)->skins[1]->Own()) << "closed early: still locked";

  Tap(Skin("Sunny", "Unlock"));
  EndAdvert(true);
  EXPECT_TRUE(Engine().FindFirst<UserData>(true)->skins[1]->Own());
  EXPECT_EQ(UserData::SkinSelectIndex(), 1);
  EXPECT_EQ(Text(Skin("Sunny", "Select/Text")), "SELECTED");
  EXPECT_EQ(Text(Skin("Nubo", "Select/Text")), "SELECT");
  EXPECT_EQ(Toast(), "UNLOCK SUCCESSFUL");

  // Going back to index 0 first gives the Mommy check a known value, so a wrongly selected locked
  // skin would show as a change.
  Tap(Skin("Nubo", "Select"));
  EXPECT_EQ(UserData::SkinSelectIndex(), 0);
  Tap(Skin("Mommy", "Unlock"));
  EndAdvert(false);
  EXPECT_EQ(UserData::SkinSelectIndex(), 0) << "a locked skin is never selected";
}

TEST_F(ShopTest, FreeCoinsPayTheShownAmountAndTheRemoteRangeWhenOneHasLanded) {
  Open();
  const std::string card = "Panel/Pages/Coins/Viewport/Content/FreeCoins";
  EXPECT_EQ(Text(card + "/Ads/Text"), "100");
  DoubleTap(card + "/Ads");  // the second tap lands while the advert is up
  EndAdvert(true);
  EXPECT_EQ(UserData::Coin(), 100);
  // Two taps and one finished advert must make one payment and one record.
  EXPECT_EQ(CoinRecords("source", "ShopCoin", 100), 1);

  RemoteConfigData remote;
  remote.data = DataRemote{};
  RemoteConfigManager::SetConfig(remote);
  // Each return to the tab gives another reading, and twenty of them make a value outside the
  // range likelier to show. 80 is allowed, 120 is not.
  for (int i = 0; i < 20; ++i) {
    OpenTab("Boosters");
    OpenTab("Coins");
    const int shown = std::stoi(Text(card + "/Ads/Text"));
    EXPECT_GE(shown, 80);
    EXPECT_LT(shown, 120);
  }
}

TEST_F(ShopTest, TheHeaderCountsToANewWalletWithinASecondButMovesByOneAtOnce) {
  Open(10);
  const std::string coins = "Panel/Header/Coin/Text";
  EXPECT_EQ(Text(coins), "10");
  UserData::AddCoin(1);
  Frames(1);
  EXPECT_EQ(Text(coins), "11");
  // 11 + 60 = 71. Halfway the label must lie strictly between the two, so both a jump and a late
  // start fail; 0.5 + 0.6 seconds then ends just past the full second.
  UserData::AddCoin(60);
  Seconds(0.5f);
  const int halfway = std::stoi(Text(coins));
  EXPECT_GT(halfway, 11);
  EXPECT_LT(halfway, 71);
  Seconds(0.6f);
  EXPECT_EQ(Text(coins), "71");
}

}  // namespace
}  // namespace nubo::testing
