// The lucky wheel tapped through the real hit test on an injected clock: the draw by weight, the
// spin that stops on the drawn slot, the free, coin and advert spins with their waits, and what
// a double tap or a tap during a spin may never do.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/user_data.h"
#include "dialog_fixture.h"
#include "engine/anim/ui_skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "ui/luckywheel/lucky_wheel_control.h"
#include "ui/luckywheel/lucky_wheel_ui.h"

namespace nubo::testing {
namespace {

using LuckyWheel::ItemData;
using LuckyWheel::ItemType;

// Scene text that takes over the shipped prefab unchanged. It ends in a line break so that
// WheelWith can append overrides to it.
constexpr const char* kWheel = "extends: prefabs/ui/lucky_wheel_ui\n";

/// The shipped wheel with its prize table replaced.
std::string WheelWith(const std::string& table) {
  // The overrides repeat the path Panel, Wheel, LuckyWheelControl by indentation, so the spaces
  // are part of the meaning. The table goes in on one line, in the bracketed list form.
  return std::string(kWheel) + "children:\n  Panel:\n    children:\n      Wheel:\n        components:\n" +
         "          LuckyWheelControl:\n            itemDatas: " + table + "\n";
}

class LuckyWheelTest : public DialogTest {
 protected:
  // Launches the dialog afresh, so one test can open it several times at different hours. The 1.5
  // s after Show also pass on the injected clock, which is why a dialog opened at 09:00:00 shows
  // 14:59:58 to midnight and not 15:00:00.
  void Open(const std::string& dialog = kWheel, const std::string& now = kNoon,
            const std::function<void(engine::SettingsStore&)>& prepare = {}) {
    Launch(dialog, now, prepare);
    Screen().Show();
    Seconds(1.5f);
  }
  LuckyWheelUI& Screen() { return *Root().Find<LuckyWheelUI>(); }
  LuckyWheelControl& Wheel() { return *At("Panel/Wheel").Find<LuckyWheelControl>(); }
  // Tells whether a button can be pressed. A lone C string picks this overload, so Open(kWheel)
  // would look for a button of that name; callers that launch with kWheel pass the time as well,
  // or no argument at all.
  bool Open(const char* button) {
    return At(std::string("Panel/") + button).Find<engine::Button>()->Interactable();
  }
  /// Runs frames until the wheel stops (at most 15 s).
  void UntilStopped() {
    // The limit keeps a wheel that never stops from hanging the run; the check after the loop then
    // reports it.
    for (int i = 0; i < 15 * 60 && Wheel().IsPlay(); ++i) Frames(1);
    EXPECT_FALSE(Wheel().IsPlay());
  }
  // The shipped wheel may draw coins, heroes or weapons, so the three stocks are added up and a
  // prize of whichever kind raises the sum.
  int Prizes() { return UserData::Coin() + UserData::ItemSuper() + UserData::ItemGun(); }
};

TEST(LuckyWheelDraw, ANumberFrom0To99DrawsTheSlotWhoseWeightItFallsIn) {
  const std::vector<ItemData> table = {
      {ItemType::Coin, 10, 50}, {ItemType::Nubo, 1, 30}, {ItemType::Weapon, 1, 20}};
  struct Case {
    int r, slot;
  };
  // The weights add up to 50, 80 and 100, and a number belongs to the first sum above it: 49 is
  // below 50 and draws slot 0, while 50 is not and goes on to slot 1. The cases sit on both sides
  // of each border.
  for (const Case& c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{79, 1}, Case{80, 2}, Case{99, 2}})
    EXPECT_EQ(LuckyWheelControl::DrawByWeight(table, c.r), c.slot) << c.r;
  const std::vector<ItemData> shortOf100 = {{ItemType::Coin, 10, 50}, {ItemType::Nubo, 1, 40}};
  EXPECT_EQ(LuckyWheelControl::DrawByWeight(shortOf100, 95), -1) << "beyond the weights: drawn afresh";
}

TEST_F(LuckyWheelTest, TheShippedWheelHasEightSlotsOfFortyFiveDegreesWeighingOneHundred) {
  Open();
  ASSERT_EQ(Wheel().Items().size(), 8u);
  EXPECT_EQ(Wheel().ItemAngle(), 45);
  float weights = 0;
  // The draw takes numbers from 0 to 99, so a total of 100 leaves none of them without a slot.
  for (const auto& item : Wheel().Items()) weights += item->Data().Probability();
  EXPECT_EQ(weights, 100);
  EXPECT_EQ(Wheel().Items()[1]->GetObject().Name(), "Item Nubo:1");
  EXPECT_EQ(Text("Panel/Wheel/Disc/Item Coin:100/Value"), "+100");
}

// With all the weight on one slot, every spin must stop with that slot under the pointer.
TEST_F(LuckyWheelTest, ASpinStopsOnTheDrawnSlot) {
  for (int drawn = 0; drawn < 8; ++drawn) {
    // Slot i pays i + 1 coins, so the purse alone tells which slot paid: a draw of slot 3 must
    // leave 4 coins in a purse that starts empty.
    std::string table = "[";
    for (int i = 0; i < 8; ++i)
      table += std::string(i ? ", " : "") + "{type: Coin, value: " + std::to_string(i + 1) +
               ", probability: " + (i == drawn ? "100" : "0") + "}";
    Open(WheelWith(table + "]"));
    Tap("Panel/Play");
    UntilStopped();
    EXPECT_EQ(UserData::Coin(), drawn + 1) << "drawn slot " << drawn;
    // Slot n is under the pointer when the disc is turned by 45 * n, give or take full turns. The
    // remainder folds the difference into -180 to 180: for slot 2 a rotation of 1515 leaves 1425,
    // then 345, then -15, so 15 degrees off. Under 22.5, half a slot, the pointer is still inside
    // it.
    const float angle = std::fmod(At("Panel/Wheel/Disc").LocalRotation() - 45.f * drawn, 360.f);
    const float off = std::fabs(std::remainder(angle, 360.f));
    EXPECT_LT(off, 22.5f) << "slot " << drawn << " is " << off << " degrees from the pointer";
  }
}

// Every peg that passes the pointer starts the tick afresh: a spin of several turns ticks many times.
TEST_F(LuckyWheelTest, TheWheelTicksAsItsPegsPassThePointer) {
  Open();
  Tap("Panel/Play");
  int ticks = 0;
  std::map<const engine::AudioSource*, int> framesLeft;  // the ticks sounding now
  for (int i = 0; i < 15 * 60 && Wheel().IsPlay(); ++i) {
    Frames(1);
    std::map<const engine::AudioSource*, int> now;
    for (const engine::AudioSource* source : Engine().FindAll<engine::AudioSource>()) {
      if (!source->IsPlaying() || source->Clip().File().find("wheel_ching") == std::string::npos) continue;
      const auto before = framesLeft.find(source);
      // A playing clip has fewer frames left on each pass, so a higher count than last time means
      // it was started again. A source that was not sounding before counts as a new tick too.
      if (before == framesLeft.end() || source->FramesLeft() > before->second) ++ticks;
      now[source] = source->FramesLeft();
    }
    // Taking over the new map forgets the sources that fell silent, so their next start counts
    // again.
    framesLeft = std::move(now);
  }
  EXPECT_GE(ticks, 8) << "at least the eight pegs of one turn";
}

TEST_F(LuckyWheelTest, AFractionalPrizePaysItsWholePartAndTheHeroCheers) {
  Open(WheelWith("[{type: Nubo, value: 2.9, probability: 100}]"));
  Tap("Panel/Play");
  UntilStopped();
  EXPECT_EQ(UserData::ItemSuper(), 2);
  EXPECT_EQ(Text("Message/Banner/Mask/Row/Text"), "YOU GET 2");
  EXPECT_EQ(At("Panel/Hero").Find<engine::UiSkeleton>()->Current(0).Name(), "win");
  Seconds(3);
  EXPECT_EQ(At("Panel/Hero").Find<engine::UiSkeleton>()->Current(0).Name(), "idle")
      << "two cheers, then idle";
}

TEST_F(LuckyWheelTest, TheFreeSpinOpensOncePerDayAndItsCountdownOpensItAtMidnight) {
  Open(kWheel, "2026-03-01T23:58:00");
  EXPECT_TRUE(Open("Play")) << "the first run: the free spin is open";
  EXPECT_TRUE(Open("PlayAds")) << "and so is the advert spin";
  EXPECT_EQ(Text("Panel/Play/Time"), "");
  // The second tap lands while the wheel turns and must not start another spin.
  DoubleTap("Panel/Play");
  EXPECT_FALSE(Open("Play"));
  EXPECT_EQ(Text("Panel/Play/Time"), "01:58") << "the wait to midnight";
  // 1 March is day 31 + 28 + 1 = 60 of 2026, counting from 1.
  EXPECT_EQ(Engine().Settings().GetInt(LuckyWheelUI::KEY_FREE_DAY_OF_YEAR, 0), 60);
  UntilStopped();
  const int prize = Prizes();
  EXPECT_GT(prize, 0);
  Tap("Panel/Play");
  UntilStopped();
  EXPECT_EQ(Prizes(), prize) << "one free spin a day, however often it is tapped";
  // The clock began at 23:58:00. Opening took 1.5 s and these are 115 more, so the spin and taps
  // between have to fill the last 3.5 s or so to midnight.
  Seconds(115);
  EXPECT_TRUE(Open("Play")) << "midnight passed while the screen was shown";
  EXPECT_EQ(Text("Panel/Play/Time"), "");

  // A later show on the same day finds it shut; on the next day open.
  Open(kWheel, "2026-03-01T09:00:00", [](engine::SettingsStore& store) {
    store.SetInt(LuckyWheelUI::KEY_FREE_YEAR, 2026);
    store.SetInt(LuckyWheelUI::KEY_FREE_DAY_OF_YEAR, 60);
  });
  EXPECT_FALSE(Open("Play"));
  EXPECT_EQ(Text("Panel/Play/Time"), "14:59:58");
  Open(kWheel, "2026-03-02T00:00:01", [](engine::SettingsStore& store) {
    store.SetInt(LuckyWheelUI::KEY_FREE_YEAR, 2026);
    store.SetInt(LuckyWheelUI::KEY_FREE_DAY_OF_YEAR, 60);
  });
  EXPECT_TRUE(Open("Play"));
}

TEST_F(LuckyWheelTest, TheAdvertSpinWaitsItsDelayAndStoresItsTimeInOneFixedForm) {
  Open();
  Tap("Panel/PlayAds");
  EndAdvert(false);
  EXPECT_TRUE(Open("PlayAds")) << "an advert closed early starts no wait";
  EXPECT_FALSE(Wheel().IsPlay());
  EXPECT_EQ(Engine().Settings().GetString(LuckyWheelUI::KEY_ADS_DATE_TIME), "");

  Tap("Panel/PlayAds");
  EndAdvert(true);
  EXPECT_TRUE(Wheel().IsPlay());
  EXPECT_FALSE(Open("PlayAds"));
  const std::string stored = Engine().Settings().GetString(LuckyWheelUI::KEY_ADS_DATE_TIME);
  // The first 17 characters end after the minutes; the seconds are left out because opening the
  // dialog and the advert take some of them.
  EXPECT_EQ(stored.substr(0, 17), "2026-03-01T12:00:") << stored;
  UntilStopped();
  EXPECT_EQ(Text("Panel/PlayAds/Time").substr(0, 3), "02:") << "three minutes, less the spin";

  // The next launch reads the stored time back; a value it cannot read leaves the spin open.
  Open(kWheel, "2026-03-01T12:02:00",
       [stored](engine::SettingsStore& store) { store.SetString(LuckyWheelUI::KEY_ADS_DATE_TIME, stored); });
  EXPECT_FALSE(Open("PlayAds"));
  // At 12:01 the three minutes after 12:00:00 are still running, so the first value would shut the
  // button if it were understood. An open button shows that it was not.
  for (const char* unreadable : {"1.3.2026 12:00:00", "garbage", ""}) {
    Open(kWheel, "2026-03-01T12:01:00", [unreadable](engine::SettingsStore& store) {
      store.SetString(LuckyWheelUI::KEY_ADS_DATE_TIME, unreadable);
    });
    EXPECT_TRUE(Open("PlayAds")) << unreadable;
  }
}

TEST_F(LuckyWheelTest, ACoinSpinChargesOnceAndNotWithTooFewCoins) {
  Open();
  Tap("Panel/PlayCoin");
  EXPECT_FALSE(Wheel().IsPlay()) << "a disabled button does nothing";
  // 150 coins pay for one spin at 120 but not for two, so a second charge would show.
  Open(kWheel, kNoon, [](engine::SettingsStore& store) { store.SetInt(UserData::KEY_COIN, 150); });
  ASSERT_TRUE(Open("PlayCoin"));
  DoubleTap("Panel/PlayCoin");
  // The purse is read before the wheel stops, since a coin prize would change it.
  EXPECT_EQ(UserData::Coin(), 30) << "the second tap lands while the wheel turns";
  EXPECT_FALSE(Open("PlayCoin")) << "30 coins cannot pay another";
  EXPECT_EQ(CoinRecords("sink", "LuckyWheelUI", 120), 1);
  UntilStopped();
}

TEST_F(LuckyWheelTest, ClosingWaitsForTheWheelToStop) {
  Open();
  Tap("Panel/Play");
  Tap("Panel/Close");
  EXPECT_TRUE(Screen().IsShow()) << "no closing while it spins";
  UntilStopped();
  Tap("Panel/Close");
  EXPECT_FALSE(Screen().IsShow());
}

TEST_F(LuckyWheelTest, EveryButtonIsBigEnoughForAFingertip) {
  Open();
  ExpectTouchTargets();
}

}  // namespace
}  // namespace nubo::testing
