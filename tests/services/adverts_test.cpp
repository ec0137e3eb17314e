// Rewarded adverts through the services' door: the tuning switch, answers given once, the retry delays,
// and the house advert the game ships with, tapped through the real hit test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/hack_settings.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/platform/settings_store.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "services/ads/advertising.h"
#include "services/ads/house_advert.h"
#include "services/ads/scripted_advert_provider.h"
#include "services/analytics_starter.h"
#include "services/quen_ads.h"
#include "services/quen_interface.h"
#include "services/quen_manager.h"
#include "support/test_engine.h"

namespace {

using nubo::Tolvik::Quen_Manager;

constexpr const char* kServices = "prefabs/services/services";

/// What a caller heard back.
struct Answers {
  // One entry for each call, so the length tells how often the caller was answered and the values
  // tell what it was told.
  std::vector<bool> heard;
};

// The engine is built by Launch and not by the fixture's setup, so a test can choose its settings
// and provider first. Until then `e` is null.
class AdvertsTest : public ::testing::Test {
 protected:
  /// A launch with the services placed, adverts from `provider` (the house advert when null).
  void Launch(std::unique_ptr<nubo::ads::AdvertProvider> provider, const std::string& settings = {}) {
    auto config = testing_support::LogicConfig();
    if (!settings.empty()) {
      const std::string dir = testing_support::TempFolder("adverts");
      std::filesystem::create_directories(dir);
      config.settingsFile = dir + "/settings.yaml";
      // The file must be complete before the engine is built from a config that names it. The
      // unnamed stream closes at the end of this statement, which writes it out.
      std::ofstream(config.settingsFile) << settings;
    }
    e.reset();  // one launch at a time: the newest engine is the running one
    e = std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
    nubo::PrepareEngine(*e);
    e->Log().SetEcho(false);
    // The provider goes in before the services are placed, because the service asks for its first
    // advert as it starts, and a later provider would miss that request.
    if (provider) nubo::ads::Advertising::Get().SetProvider(std::move(provider));
    e->Assets().Prefabs().Instantiate(kServices);
    Frames(1);
  }
  void LaunchScripted() {
    auto provider = std::make_unique<nubo::ads::ScriptedAdvertProvider>();
    // The pointer is taken before ownership moves away. It lets the test steer the provider but
    // does not keep it alive.
    ads = provider.get();
    Launch(std::move(provider));
  }

  void Frames(int n) { testing_support::RunFrames(*e, n); }

  /// Asks for an advert; the answer lands in `answers` while `owner` lives.
  void Show(const std::string& where, int level, Answers& answers, engine::Object& owner) {
    // The callback holds `answers` by reference, so that object must outlive any answer that can
    // still arrive.
    Quen_Manager::ShowRewarded(where, level,
                               {owner, [&answers](bool rewarded) { answers.heard.push_back(rewarded); }});
  }

  // Counts log lines, not occurrences: a line that holds the text twice adds one.
  int Logged(const std::string& text) const {
    int count = 0;
    for (const auto& line : e->Log().Lines())
      if (line.text.find(text) != std::string::npos) ++count;
    return count;
  }
  /// How often the advert log record of a placement was built.
  int AdvertLogs(const std::string& where) const { return Logged("\"adWhere\":\"" + where + "\""); }

  std::unique_ptr<engine::Engine> e;
  // Set by LaunchScripted alone; it stays null in tests that run on the house advert.
  nubo::ads::ScriptedAdvertProvider* ads = nullptr;
};

TEST_F(AdvertsTest, TheRewardSwitchAnswersYesAtOnceAndTheRequestIsStillLogged) {
  LaunchScripted();
  // An advert is ready on purpose, so the empty list of shows proves that the switch skipped it
  // and not that there was nothing to show.
  ads->FinishLoad(true);
  nubo::HackSettings::SetNoAdsReward(true);
  Answers answers;
  Show("ShopCoin", 4, answers, e->CreateObject("Shop"));
  EXPECT_EQ(answers.heard, std::vector<bool>{true});
  EXPECT_TRUE(ads->shows.empty()) << "no advert is shown";
  EXPECT_EQ(Logged("\"adWhere\":\"ShopCoin\",\"level\":4"), 1);
}

TEST_F(AdvertsTest, WithoutAReadyAdvertTheAnswerIsNoAtOnceAndTheRequestIsLogged) {
  // The first load is left unanswered, so no advert is ready when the request comes.
  LaunchScripted();
  EXPECT_FALSE(Quen_Manager::AdsReward_Ready());
  Answers answers;
  Show("GameRescueUI", 2, answers, e->CreateObject("Rescue"));
  EXPECT_EQ(answers.heard, std::vector<bool>{false});
  EXPECT_TRUE(ads->shows.empty());
  EXPECT_EQ(Logged("Show Reward Ads : False"), 1);
  EXPECT_EQ(AdvertLogs("GameRescueUI"), 1);
}

// How a shown advert ends decides the answer; every ending asks for the next advert.
TEST_F(AdvertsTest, TheAnswerFollowsHowTheAdvertEnded) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and get
    // the provider as an argument.
    void (*end)(nubo::ads::ScriptedAdvertProvider&);
    bool rewarded;
  };
  // Reward and Close are separate events. Closing without a reward means no, a reward followed by
  // a close means yes, and a failed display answers no without any close.
  const Case cases[] = {
      {"closed early", [](nubo::ads::ScriptedAdvertProvider& p) { p.Close(); }, false},
      {"watched", [](nubo::ads::ScriptedAdvertProvider& p) { p.Reward(), p.Close(); }, true},
      {"display failed", [](nubo::ads::ScriptedAdvertProvider& p) { p.FailDisplay(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each ending gets a fresh launch, so the counts of shows and loads start over.
    LaunchScripted();
    ads->FinishLoad(true);
    ASSERT_TRUE(Quen_Manager::AdsReward_Ready());
    Answers answers;
    Show("GameRewardUI", 5, answers, e->CreateObject("Reward"));
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_TRUE(answers.heard.empty()) << "no answer while the advert shows";
    // Read before the advert ends, since it is the ending that asks for the next load.
    const std::size_t loadsBefore = ads->loads.size();
    c.end(*ads);
    EXPECT_EQ(answers.heard, std::vector<bool>{c.rewarded});
    EXPECT_EQ(ads->loads.size(), loadsBefore + 1) << "the next advert is asked for";
    ads->Close();  // a stray close of the provider pays nobody again
    EXPECT_EQ(answers.heard.size(), 1u);
  }
}

TEST_F(AdvertsTest, AnAnswerIsGivenOnceAndOnlyToAnOwnerThatLives) {
  LaunchScripted();
  ads->FinishLoad(true);
  Answers first;
  Show("LuckyWheelUI", 1, first, e->CreateObject("Wheel"));
  ads->Reward();
  ads->Close();
  ASSERT_EQ(first.heard, std::vector<bool>{true});

  // A later show without a callback must not pay the earlier caller again.
  ads->FinishLoad(true);
  Quen_Manager::ShowRewarded("HomeUI", 1, {});
  // Two shows prove that the advert without a callback really ran, so the silence of the first
  // caller below means something.
  ASSERT_EQ(ads->shows.size(), 2u);
  ads->Reward();
  ads->Close();
  EXPECT_EQ(first.heard.size(), 1u);

  // A caller that is gone before the advert closes hears nothing.
  ads->FinishLoad(true);
  Answers gone;
  engine::Object& screen = e->CreateObject("Victory");
  Show("GameVictoryUI", 3, gone, screen);
  // The owner goes while its advert is still showing, and the frame lets the removal finish before
  // the provider reports the reward and the close.
  screen.Destroy();
  Frames(1);
  ads->Reward();
  ads->Close();
  EXPECT_TRUE(gone.heard.empty());
  EXPECT_EQ(AdvertLogs("HomeUI"), 1) << "a request without a callback is logged too";
}

TEST_F(AdvertsTest, FailedLoadsAreRetriedAfterDoublingDelaysUpToAMinuteAndASuccessResetsThem) {
  LaunchScripted();
  ASSERT_EQ(ads->loads.size(), 1u) << "the first advert is asked for as the service starts";
  // Frames from a failure to the next load.
  auto delayAfterFailure = [&] {
    // The count is taken before the failure is reported, so a retry made at once would also be
    // seen and give a delay of 0.
    const std::size_t before = ads->loads.size();
    ads->FinishLoad(false);
    int frames = 0;
    // The cap of 6000 frames lies beyond the longest expected wait, 64 seconds or 3840 frames, so
    // a retry that never comes fails the test instead of hanging it.
    while (ads->loads.size() == before && frames < 100 * 60) {
      Frames(1);
      ++frames;
    }
    return frames;
  };
  // The delay doubles from 2 to 64 seconds. The seventh failure waits 64 again and not 128, which
  // shows the limit. One frame either way is allowed for rounding.
  for (int seconds : {2, 4, 8, 16, 32, 64, 64}) {
    SCOPED_TRACE(seconds);
    const int frames = delayAfterFailure();
    EXPECT_GE(frames, seconds * 60 - 1);
    EXPECT_LE(frames, seconds * 60 + 1);
  }
  ads->FinishLoad(true);
  EXPECT_TRUE(Quen_Manager::AdsReward_Ready());
  // Without the reset this failure would wait 3840 frames; after a success it waits 120.
  EXPECT_NEAR(delayAfterFailure(), 2 * 60, 1);
}

TEST_F(AdvertsTest, TheGroupPaysOnlyTheFirstTimeAndLinksOpenOnlyWhenTheyAreWebLinks) {
  Launch(nullptr,
         "applicationId: com.nubo.game\n"
         "storeLink: \"https://store.example/details?id=\"\n"
         "groupId: \"nubo-players\"\n"
         "groupAppLink: \"social://group/\"\n"
         "groupLink: \"https://social.example/groups/\"\n");
  Answers paid;
  engine::Object& home = e->CreateObject("Home");
  // The same request twice: the first is paid and the second hears false, yet the group's page is
  // opened both times.
  for (int i = 0; i < 2; ++i)
    Quen_Manager::Set_JoinGroup({home, [&paid](bool pay) { paid.heard.push_back(pay); }});
  EXPECT_EQ(paid.heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Quen_Manager::JoinGroup());
  // The joining is kept in the settings as 1, beyond the answer held in memory.
  EXPECT_EQ(e->Settings().GetInt(Quen_Manager::KEY_JOIN_GROUP), 1);
  // The app's own link is not a web link and is never handed to the system.
  EXPECT_EQ(e->Links().Opened(), (std::vector<std::string>{"https://social.example/groups/nubo-players",
                                                           "https://social.example/groups/nubo-players"}));

  EXPECT_FALSE(Quen_Manager::Rate());
  Quen_Manager::RateGame5();
  EXPECT_TRUE(Quen_Manager::Rate());
  // The address is the store link with the application id added to its end, as the group's address
  // is its link followed by the group id.
  EXPECT_EQ(e->Links().Opened().back(), "https://store.example/details?id=com.nubo.game");
}

TEST_F(AdvertsTest, WithTheShippedSettingsNothingIsOpened) {
  LaunchScripted();
  Answers paid;
  // No links are set in this launch, so there is nothing to open, but the first joining is paid
  // all the same.
  Quen_Manager::Set_JoinGroup({e->CreateObject("Home"), [&paid](bool pay) { paid.heard.push_back(pay); }});
  Quen_Manager::RateGame5();
  nubo::Tolvik::Quen_Interface::Current()->OpenMoreGame();
  EXPECT_EQ(paid.heard, std::vector<bool>{true});
  EXPECT_TRUE(e->Links().Opened().empty());
}

TEST_F(AdvertsTest, TheServicesLiveAcrossScenesAndASecondCopyLeavesTheFirstInCharge) {
  LaunchScripted();
  ads->FinishLoad(true);
  // The addresses are kept to compare after the reload: equal pointers prove that the first copies
  // stayed, where a count alone could not tell them from replacements.
  Quen_Manager* manager = Quen_Manager::Instance();
  nubo::Tolvik::Quen_Ads* advert = nubo::Tolvik::Quen_Ads::Current();
  ASSERT_TRUE(manager && advert && nubo::Tolvik::Quen_Interface::Current());
  e->ClearScene();
  e->Assets().Prefabs().Instantiate(kServices);  // the first scene loaded again
  // The second copy gets two frames to give way before the services are counted.
  Frames(2);
  EXPECT_EQ(Quen_Manager::Instance(), manager);
  EXPECT_EQ(nubo::Tolvik::Quen_Ads::Current(), advert);
  EXPECT_EQ(e->FindAll<Quen_Manager>(true).size(), 1u);
  EXPECT_EQ(e->FindAll<nubo::Tolvik::AnalyticsStarter>(true).size(), 1u);
  // The advert loaded before the scene was cleared is still ready, so the reload did not restart
  // the service.
  EXPECT_TRUE(Quen_Manager::AdsReward_Ready());
}

TEST_F(AdvertsTest, TheServicesLeaveTheFirstSceneAndOnlyThemselvesOutliveIt) {
  // The services come from the intro scene here and not from Launch, so that they have a scene
  // around them to leave.
  e = testing_support::MakeLogicEngine();
  e->Log().SetEcho(false);
  e->Assets().Prefabs().Instantiate("scenes/intro");
  Frames(2);
  Quen_Manager* manager = Quen_Manager::Instance();
  ASSERT_NE(manager, nullptr);
  e->ClearScene();
  EXPECT_EQ(Quen_Manager::Instance(), manager);
  EXPECT_TRUE(e->FindAll<engine::Camera>(true).empty()) << "the scene around the services stays behind";
}

// The advert the game ships with, played as a player plays it: fingers on the real hit test.
class HouseAdvertTest : public AdvertsTest {
 protected:
  void SetUp() override {
    // No provider is passed, which leaves the house advert in place.
    Launch(nullptr);
    Frames(1);
  }
  // Looks the advert up anew on each call and gives null when none is up. A kept pointer would be
  // stale once the advert closes.
  engine::Object* Advert() {
    auto found = e->FindAll<nubo::ads::HouseAdvert>(true);
    return found.empty() ? nullptr : &found[0]->GetObject();
  }
  void Tap(engine::Object& target) {
    engine::Rect r;
    ASSERT_TRUE(e->Ui().WindowRect(target, r)) << target.Path();
    ASSERT_TRUE(e->Ui().IsTouchable(target)) << target.Path();
    const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    // Press and release fall in separate frames, so the interface sees a finger go down on the
    // target and then lift from it. The point is the middle of the target's rectangle in the
    // window.
    e->Input().TouchEvent(1, engine::Input::Touch::Phase::Began, at);
    Frames(1);
    e->Input().TouchEvent(1, engine::Input::Touch::Phase::Ended, at);
    Frames(1);
  }
  // Needs an advert on screen, since the result of Advert is used unchecked.
  std::string Countdown() { return Advert()->FindPath("Timer/Seconds")->Find<engine::UiText>()->GetText(); }
};

TEST_F(HouseAdvertTest, ItStopsTheGameTakesEveryFingerAndClosingEarlyEarnsNothing) {
  ASSERT_TRUE(Quen_Manager::AdsReward_Ready());
  // A screen's pause button, bound to a key as well, lies under the advert.
  engine::Object& screen = e->CreateObject("Screen");
  screen.Add<engine::RectTransform>();
  screen.Add<engine::Canvas>();
  engine::Object& button = e->CreateObject("Pause", &screen);
  button.Add<engine::RectTransform>();
  button.Add<engine::Image>();
  auto& pause = button.Add<engine::Button>();
  pause.SetKey("Escape");
  int paused = 0;
  pause.AddListener(screen, [&paused] { ++paused; });
  Answers answers;
  Show("ShopSkill", 2, answers, screen);
  ASSERT_NE(Advert(), nullptr);
  // The game's time stands still while the advert is up, yet its countdown goes on: 60 frames
  // later it has gone from 5 to 4.
  EXPECT_EQ(e->TimeScale(), 0);
  Frames(60);
  EXPECT_EQ(Countdown(), "4");
  // Whatever lies under it, the advert's backdrop is what a finger meets.
  engine::Canvas* canvas = nullptr;
  engine::Graphic* hit = e->Ui().Raycast({640, 360}, &canvas);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->GetObject(), Advert());
  // And it takes the keyboard too.
  for (bool down : {true, false}) {
    // The key goes down in one frame and up in the next, a whole press that would reach the pause
    // button if the advert let it through.
    e->Input().KeyEvent("Escape", down);
    Frames(1);
  }
  EXPECT_EQ(paused, 0);

  Tap(*Advert()->FindPath("Close"));
  EXPECT_EQ(answers.heard, std::vector<bool>{false});
  EXPECT_EQ(e->TimeScale(), 1);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_TRUE(Quen_Manager::AdsReward_Ready()) << "the next advert is loaded";
  // The same press as before now reaches the button, which also proves that the key was bound
  // properly while the count stayed at 0.
  for (bool down : {true, false}) {
    e->Input().KeyEvent("Escape", down);
    Frames(1);
  }
  EXPECT_EQ(paused, 1) << "the keyboard is the game's again";
}

TEST_F(HouseAdvertTest, WatchedToTheEndOfItsCountdownItEarnsTheReward) {
  e->SetTimeScale(0.5f);  // a slowed game gets its own speed back
  Answers answers;
  Show("FlashSale", 6, answers, e->CreateObject("Unlock"));
  // The countdown lasts 300 frames even at half speed. After 298 it still shows 1, and four more
  // carry it past its end, when the seconds are hidden.
  Frames(5 * 60 - 2);
  EXPECT_EQ(Countdown(), "1");
  Frames(4);
  EXPECT_FALSE(Advert()->FindPath("Timer/Seconds")->ActiveInHierarchy());
  EXPECT_TRUE(answers.heard.empty()) << "the reward is paid when the advert closes";
  Tap(*Advert()->FindPath("Close"));
  EXPECT_EQ(answers.heard, std::vector<bool>{true});
  // The speed returns to the 0.5 set before the advert and not to 1.
  EXPECT_FLOAT_EQ(e->TimeScale(), 0.5f);
  EXPECT_EQ(AdvertLogs("FlashSale"), 1);
}

}  // namespace
