// Home as a player meets it: the daily invitation and button through the day, the wheel, the player
// group's one reward, free coins, the settings' switches and languages, and the way into play.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/user_data.h"
#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "services/ads/house_advert.h"
#include "services/net/net_manager.h"
#include "toolkit/localized/language_data_row.h"
#include "toolkit/localized/language_text_ui.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/load_scene.h"
#include "ui/frame/message_ui.h"
#include "ui/home/btn_daily_challenge.h"
#include "ui/home/daily_challenge_ui.h"
#include "ui/home/home_ui.h"
#include "ui/home/setting_ui.h"
#include "ui/selectlevel/select_level_ui.h"

namespace nubo {
namespace {

// 2026-03-01 is the 60th day of its year.
constexpr int kDayOfYear = 60;

class HomeTest : public ::testing::Test {
 protected:
  /// A later launch (home, not straight into play) at `now`, with `prepare` run first as `set` lines.
  void Launch(const std::string& now, const std::string& prepare = "") {
    DriverOptions options;
    options.graphics = false;
    options.now = now;
    driver_ = std::make_unique<Driver>(options);
    ASSERT_TRUE(Run("set HomeUI.AutoPlay 0\n" + prepare + "until HomeUI 20\n")) << errors_;
  }
  bool Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const bool ok = driver_->RunScript(in, out, err) == 0;
    errors_ = err.str();
    return ok;
  }
  engine::Engine& Game() { return driver_->Game(); }
  template <class T>
  T& Screen() {
    return *Game().FindFirst<T>();
  }
  engine::Object& At(const std::string& path) { return *Game().FindPath("home/" + path); }
  std::string Text(const std::string& path) { return At(path).Find<engine::UiText>()->GetText(); }
  engine::Button& DailyButton() { return *At("HomeUI/Left/DailyChallenge").Find<engine::Button>(); }
  bool AdvertBadge() { return At("HomeUI/Left/DailyChallenge/Advert").ActiveSelf(); }
  /// The window point at the middle of an object, as touch commands take it.
  std::string Centre(const std::string& path) {
    engine::Rect r;
    EXPECT_TRUE(Game().Ui().WindowRect(At(path), r)) << path;
    return std::to_string(static_cast<int>(r.x + r.w / 2)) + " " +
           std::to_string(static_cast<int>(r.y + r.h / 2));
  }
  /// Quick taps of one finger, a frame apart, on the middle of an object.
  bool DoubleTap(const std::string& path) { return Taps(At(path), 2); }
  bool Taps(engine::Object& on, int times) {
    engine::Rect r;
    if (!Game().Ui().WindowRect(on, r)) return false;
    const std::string at = std::to_string(static_cast<int>(r.x + r.w / 2)) + " " +
                           std::to_string(static_cast<int>(r.y + r.h / 2));
    std::string lines;
    for (int i = 0; i < times; ++i) lines += "touch 1 down " + at + "\ntouch 1 up " + at + "\nframes 1\n";
    return Run(lines);
  }
  /// How many records of a kind were made.
  int Records(const std::string& kind) {
    return static_cast<int>(
        std::count_if(Game().Log().Lines().begin(), Game().Log().Lines().end(),
                      [&kind](const auto& line) { return line.text.find(kind) != std::string::npos; }));
  }
  int ResourceRecords() { return Records("CSResourceLog"); }

  std::unique_ptr<Driver> driver_;
  std::string errors_;
};

TEST_F(HomeTest, ANewDayInvitesOnceHomeIsInAndThePlayNeedsNoAdvert) {
  Launch("2026-03-01T12:00:00");
  EXPECT_FALSE(Screen<DailyChallengeUI>().IsShow()) << "not before home has finished coming in";
  ASSERT_TRUE(Run("until DailyChallengeUI 5\n")) << errors_;
  EXPECT_TRUE(DailyButton().Interactable());
  EXPECT_FALSE(AdvertBadge());
  EXPECT_EQ(Text("HomeUI/Left/DailyChallenge/Countdown"), "");

  // Closed, and not shown again on the way back from level select.
  ASSERT_TRUE(Run(
      "tap DailyChallengeUI/Panel/Close\nwait 1\ntap HomeUI/Play\nwait 1\ntap SelectLevelUI/Home\nwait 2\n"))
      << errors_;
  EXPECT_TRUE(Screen<HomeUI>().IsShow());
  EXPECT_FALSE(Screen<DailyChallengeUI>().IsShow());

  ASSERT_TRUE(Run("tap HomeUI/Left/DailyChallenge\n")) << errors_;
  EXPECT_TRUE(At("Home").Find<LoadScene>()->IsLoading()) << "the free play opens the daily scene at once";
  EXPECT_FALSE(Screen<HomeUI>().IsShow());
}

TEST_F(HomeTest, TheSameDayCountsDownToMidnightAndTheAdvertPlayIsOnceADay) {
  struct Case {
    int playAds;
    bool open;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.playAds);
    Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear " +
                                      std::to_string(kDayOfYear) + "\nset DailyChallenge.PlayAds " +
                                      std::to_string(c.playAds) + "\n");
    ASSERT_TRUE(Run("wait 2\n")) << errors_;
    EXPECT_FALSE(Screen<DailyChallengeUI>().IsShow()) << "no invitation on a day already played";
    EXPECT_EQ(DailyButton().Interactable(), c.open);
    EXPECT_EQ(AdvertBadge(), c.open);
    // Twelve hours to midnight less the two seconds waited, and the frames of the home's start.
    EXPECT_EQ(Text("HomeUI/Left/DailyChallenge/Countdown").substr(0, 6), "11:59:");
  }
}

TEST_F(HomeTest, TheCountdownStopsWhileHomeIsHiddenAndOpensTheButtonAtZero) {
  Launch("2026-03-01T23:59:50", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear " +
                                    std::to_string(kDayOfYear) + "\nset DailyChallenge.PlayAds 0\n");
  auto& daily = *At("HomeUI/Left/DailyChallenge").Find<BtnDailyChallenge>();
  EXPECT_FALSE(DailyButton().Interactable());
  ASSERT_TRUE(Run("tap HomeUI/Play\n")) << errors_;
  const float hidden = daily.TimeTicks();
  ASSERT_TRUE(Run("wait 15\n")) << errors_;
  EXPECT_FLOAT_EQ(daily.TimeTicks(), hidden) << "level select covers home: the countdown waits";
  EXPECT_GT(daily.TimeTicks(), 0);

  ASSERT_TRUE(Run("tap SelectLevelUI/Home\nwait 12\n")) << errors_;
  EXPECT_EQ(daily.TimeTicks(), 0);
  EXPECT_TRUE(DailyButton().Interactable());
  EXPECT_FALSE(AdvertBadge());
  EXPECT_EQ(Text("HomeUI/Left/DailyChallenge/Countdown"), "");
}

TEST_F(HomeTest, FreeCoinsAreEightyToOneHundredNineteenAndARefusedAdvertPaysNothing) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  auto& home = Screen<HomeUI>();
  const int records = ResourceRecords();
  home.OnComplete_FreeCoin(false);
  EXPECT_EQ(UserData::Coin(), 0);
  int low = 1000, high = 0;
  constexpr int kDraws = 400;
  for (int i = 0; i < kDraws; ++i) {
    const int before = UserData::Coin();
    home.OnComplete_FreeCoin(true);
    const int paid = UserData::Coin() - before;
    low = std::min(low, paid);
    high = std::max(high, paid);
  }
  EXPECT_EQ(low, 80);
  EXPECT_EQ(high, 119) << "the maximum is never paid";
  EXPECT_EQ(ResourceRecords() - records, kDraws) << "one coin-flow record for each payment";
  EXPECT_EQ(Game().Settings().GetInt(UserData::KEY_COIN), UserData::Coin()) << "the wallet is stored";
}

// The shipped house advert, watched to its end: a double tap asks for one advert and pays once.
TEST_F(HomeTest, AWatchedAdvertPaysFreeCoinsOnceForADoubleTap) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  ASSERT_TRUE(Run("wait 1\n")) << errors_;
  const int records = ResourceRecords();
  ASSERT_TRUE(DoubleTap("HomeUI/Right/FreeCoin")) << errors_;
  const auto adverts = Game().FindAll<ads::HouseAdvert>(true);
  ASSERT_EQ(adverts.size(), 1u);
  ASSERT_TRUE(Run("wait 6\n")) << errors_;
  EXPECT_EQ(UserData::Coin(), 0) << "the reward is paid as the advert closes";
  ASSERT_TRUE(Taps(*adverts[0]->GetObject().FindPath("Close"), 2)) << errors_;
  ASSERT_TRUE(Run("frames 2\n")) << errors_;
  EXPECT_GE(UserData::Coin(), 80);
  EXPECT_LE(UserData::Coin(), 119);
  EXPECT_EQ(ResourceRecords() - records, 1);
  EXPECT_TRUE(Screen<MessageUI>().IsShow()) << "the toast tells of the coins";
  EXPECT_TRUE(Screen<HomeUI>().IsShow());
  EXPECT_EQ(Game().TimeScale(), 1) << "nothing leaves time stopped";
}

TEST_F(HomeTest, ThePlayerGroupPaysOnlyItsFirstJoinAndTheLabelGoes) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  ASSERT_TRUE(At("HomeUI/Right/JoinGroup/Coin/Text").ActiveInHierarchy());
  EXPECT_EQ(Text("HomeUI/Right/JoinGroup/Coin/Text"), "+200");
  ASSERT_TRUE(Run("tap HomeUI/Right/JoinGroup\ntap HomeUI/Right/JoinGroup\nwait 1\n")) << errors_;
  EXPECT_EQ(UserData::Coin(), 200);
  EXPECT_FALSE(At("HomeUI/Right/JoinGroup/Coin/Text").ActiveInHierarchy());

  // A later visit on the same save: no label, and joining again pays nothing.
  At("Home").Find<LoadScene>()->Load_Home();
  ASSERT_TRUE(Run("wait 2\nuntil HomeUI 20\nwait 1\n")) << errors_;
  EXPECT_FALSE(At("HomeUI/Right/JoinGroup/Coin/Text").ActiveInHierarchy());
  ASSERT_TRUE(Run("tap HomeUI/Right/JoinGroup\nwait 1\n")) << errors_;
  EXPECT_EQ(UserData::Coin(), 200);
}

TEST_F(HomeTest, AnOpenDialogTakesTheTapsMeantForHome) {
  Launch("2026-03-01T12:00:00");
  ASSERT_TRUE(Run("until DailyChallengeUI 5\n")) << errors_;
  // The play button lies under the invitation; the tap lands on the invitation.
  EXPECT_FALSE(Run("tap HomeUI/Play\n"));
  EXPECT_FALSE(Screen<SelectLevelUI>().IsShow());
}

// Two fingers on Play and the settings, let go in either order: home or level select, never neither.
TEST_F(HomeTest, TwoFingersOnPlayAndSettingsNeverLeaveNoScreen) {
  for (const bool playFirst : {true, false}) {
    SCOPED_TRACE(playFirst);
    Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
    ASSERT_TRUE(Run("wait 1\n")) << errors_;
    const std::string play = Centre("HomeUI/Play"), setting = Centre("HomeUI/Setting");
    const std::string first = playFirst ? "1 up " + play : "2 up " + setting;
    const std::string second = playFirst ? "2 up " + setting : "1 up " + play;
    ASSERT_TRUE(Run("touch 1 down " + play + "\ntouch 2 down " + setting + "\nframes 1\ntouch " + first +
                    "\nframes 1\ntouch " + second + "\nwait 1\n"))
        << errors_;
    const bool home = Screen<HomeUI>().IsShow(), levels = Screen<SelectLevelUI>().IsShow();
    EXPECT_NE(home, levels) << "home or level select, not both and not neither";
    if (playFirst) {
      EXPECT_TRUE(levels);
      EXPECT_FALSE(Screen<SettingUI>().IsShow()) << "home had gone when the second finger lifted";
    }
    EXPECT_EQ(Game().TimeScale(), 1);
  }
}

TEST_F(HomeTest, SettingsStoreTheSwitchesAndSwitchLanguageAndVersion) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  ASSERT_TRUE(Run("tap HomeUI/Setting\nwait 1\n")) << errors_;
  EXPECT_EQ(Text("SettingUI/Panel/Version"), std::string("Version ") + NUBO_VERSION);
  ASSERT_TRUE(Run("tap SettingUI/Panel/Sound\ntap SettingUI/Panel/Music\n")) << errors_;
  EXPECT_EQ(Game().Settings().GetInt(GameSetting::KEY_Sound, -1), 0);
  EXPECT_EQ(Game().Settings().GetInt(GameSetting::KEY_MUSIC, -1), 0);
  EXPECT_TRUE(SoundManager::Instance()->SoundMute());
  EXPECT_TRUE(SoundManager::Instance()->MusicMute());
  ASSERT_TRUE(Run("tap SettingUI/Panel/Music\n")) << errors_;
  EXPECT_FALSE(SoundManager::Instance()->MusicMute());
  EXPECT_EQ(Game().Settings().GetInt(GameSetting::KEY_MUSIC, -1), 1);

  // The language list holds every language, the current one chosen; a row's choice goes through.
  auto& list = *At("SettingUI/Panel/Language").Find<engine::Dropdown>();
  ASSERT_EQ(static_cast<int>(list.Options().size()), LocalizedManager::Localized_Count());
  EXPECT_EQ(list.Value(), 0);
  EXPECT_EQ(list.Options()[5].text, "Deutsch");
  ASSERT_TRUE(Run("tap SettingUI/Panel/Language\nframes 2\n")) << errors_;
  list.Choose(9);  // as its row would
  EXPECT_EQ(LocalizedManager::Instance()->CurrentLanguage(), SystemLanguage::Arabic);
  EXPECT_EQ(Game().Settings().GetString(LocalizedManager::KEY_LANGUAGE, ""), "Arabic");
  EXPECT_EQ(Text("SettingUI/Panel/Version"), std::string("الإصدار ") + NUBO_VERSION);
  list.Choose(5);
  EXPECT_EQ(Text("HomeUI/Play/Text"), "SPIELEN");
  EXPECT_EQ(Game().Log().ErrorCount(), 0u);
}

// The language list is a window onto its rows: the wheel brings the last one into view, and a finger
// chooses it there.
TEST_F(HomeTest, TheLanguageListScrollsAndItsLastRowIsTappedIntoUse) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  ASSERT_TRUE(Run("tap HomeUI/Setting\nwait 1\ntap SettingUI/Panel/Language\nframes 2\n")) << errors_;
  engine::Object& viewport = At("SettingUI/Panel/Language/List/Viewport");
  std::vector<engine::DropdownItem*> rows;
  viewport.FindAllInChildren(rows, false);
  ASSERT_EQ(static_cast<int>(rows.size()), LocalizedManager::Localized_Count());
  engine::Rect window, last;
  ASSERT_TRUE(Game().Ui().WindowRect(viewport, window));
  ASSERT_TRUE(Game().Ui().WindowRect(rows.back()->GetObject(), last));
  EXPECT_GT(last.y + last.h, window.y + window.h) << "the last language starts out of view";
  for (int i = 0; i < 30; ++i) {
    Game().Input().WheelEvent({window.x + window.w / 2, window.y + window.h / 2}, -1);
    ASSERT_TRUE(Run("frames 1\n")) << errors_;
  }
  ASSERT_TRUE(Run("frames 90\n")) << errors_;
  ASSERT_TRUE(Game().Ui().WindowRect(rows.back()->GetObject(), last));
  EXPECT_LE(last.y + last.h, window.y + window.h + 1) << "the wheel brought it into view";
  ASSERT_TRUE(Taps(rows.back()->GetObject(), 1)) << errors_;
  EXPECT_EQ(LocalizedManager::Instance()->CurrentLanguage(), SystemLanguage::Japanese);
  EXPECT_EQ(Game().Log().ErrorCount(), 0u);
}

TEST_F(HomeTest, ALevelTappedInLevelSelectIsStoredAndPlayLoadsOnce) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  ASSERT_TRUE(Run("wait 1\n")) << errors_;
  ASSERT_TRUE(DoubleTap("HomeUI/Play")) << errors_;
  ASSERT_TRUE(Run("wait 1\n")) << errors_;
  EXPECT_FALSE(Screen<HomeUI>().IsShow());
  EXPECT_TRUE(Screen<SelectLevelUI>().IsShow());
  ASSERT_TRUE(DoubleTap("SelectLevelUI/Panel/Levels/Level1")) << errors_;
  EXPECT_TRUE(At("Home").Find<LoadScene>()->IsLoading());
  EXPECT_FALSE(Screen<SelectLevelUI>().IsShow());
  EXPECT_EQ(GameData::LevelSelect(), 0);
  ASSERT_TRUE(Run("until UI.GamePlayUI 20\n")) << errors_;
}

TEST_F(HomeTest, TheLoggingClientStartsWithTheLaunchNotWithTheFirstLevel) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  EXPECT_EQ(WexNetWork::NetManager::Instance().platform, WexNetWork::NetManager::kPlatform)
      << "records made at home carry the device, not the defaults";
  EXPECT_EQ(Records("CSNotifyUser"), 1) << "the user record of this launch";
  ASSERT_TRUE(DoubleTap("HomeUI/Play")) << errors_;
  ASSERT_TRUE(Run("wait 1\n")) << errors_;
  ASSERT_TRUE(DoubleTap("SelectLevelUI/Panel/Levels/Level1")) << errors_;
  ASSERT_TRUE(Run("until UI.GamePlayUI 20\n")) << errors_;
  EXPECT_EQ(Records("CSNotifyUser"), 1) << "one user record a launch, however many scenes follow";
}

TEST_F(HomeTest, EveryTouchTargetOfHomeIsAtLeastNinetyCanvasUnits) {
  Launch("2026-03-01T12:00:00", "set DailyChallenge.Year 2026\nset DailyChallenge.DayOfYear 60\n");
  ASSERT_TRUE(Run("tap HomeUI/Setting\nwait 1\ntap SettingUI/Panel/Language\nframes 2\n")) << errors_;
  std::vector<engine::Component*> targets;
  for (auto* b : Game().FindAll<engine::Button>(true)) targets.push_back(b);
  for (auto* d : Game().FindAll<engine::Dropdown>(true)) targets.push_back(d);
  for (auto* row : Game().FindAll<engine::DropdownItem>(true)) targets.push_back(row);
  ASSERT_GE(targets.size(), 8u + 12u + 1u + 14u) << "home, level select, the dialogs and the language rows";
  for (engine::Component* target : targets) {
    if (target->GetObject().Path().rfind("home/Hack/", 0) == 0) continue;  // the developers' panel
    const engine::Vec2 size = target->Find<engine::RectTransform>()->Size();
    EXPECT_GE(size.x, 90) << target->GetObject().Path();
    EXPECT_GE(size.y, 90) << target->GetObject().Path();
  }
}

// Every text of the home scene's screens, and those their code builds, in all fourteen languages.
TEST_F(HomeTest, EveryHomeTextIsTranslatedIntoEveryLanguage) {
  Launch("2026-03-01T12:00:00");
  std::vector<std::string> keys = {
      SettingUI::FORMAT_VERSION, "The Forest", "The Desert", "The Snow", "The Volcano",
      "The Sky Castle",          "The Deep"};
  std::vector<LanguageTextUI*> texts;
  Game().FindPath("home")->FindAllInChildren(texts, true);
  for (LanguageTextUI* text : texts) keys.push_back(text->Value());
  ASSERT_GE(texts.size(), 15u) << "the texts of home and its three dialogs";
  for (const std::string& key : keys) {
    const LanguageDataRow* row = LocalizedManager::LanguageRow(key);
    ASSERT_NE(row, nullptr) << key;
    for (SystemLanguage language : LanguageDataRow::kLanguages)
      EXPECT_FALSE(row->GetValue(language).empty()) << key << " in " << LanguageName(language);
  }
}

}  // namespace
}  // namespace nubo
