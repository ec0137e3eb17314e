// The four popups through their shipped prefabs: when the rating and the promoted game are due, the
// version check, the late "no thanks" over a paused game, and the coming-soon message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "ui/end_screens_fixture.h"
#include "ui/popups/coming_soon_ui.h"
#include "ui/popups/play_count_rule.h"
#include "ui/popups/push_game_ui.h"
#include "ui/popups/rate_ui.h"
#include "ui/popups/update_ui.h"

namespace nubo::testing {
namespace {

// Puts the popups through their due rules and their showings. The tests set the play count in
// GameData or install a parsed RemoteConfigData, ask CheckShow, then call Show, let Seconds pass
// and Tap by path. Play count, rated flag and remote configuration are all reached through static
// calls, so each step builds on what the earlier ones left. The play-count rule and the version
// comparison also run as plain functions, without this fixture.
class PopupsTest : public EndScreensTest {
 protected:
  PopupsTest() { Place(); }
  RateUI& Rate() { return Screen<RateUI>("RateUI"); }
  /// Plays one level: the count of level loads grows by one.
  void PlayOnce() { GameData::SetTotalPlayCount(GameData::TotalPlayCount() + 1); }
  void SetRemote(const std::string& json) {
    auto config = RemoteConfigData::Parse(json);
    ASSERT_TRUE(config);
    RemoteConfigManager::SetConfig(*config);
  }
};

TEST_F(PopupsTest, TheRatingIsDueAtTheFirstPlayThenEveryOtherUntilRated) {
  std::string due;
  for (int play = 1; play <= 8; ++play) {
    PlayOnce();
    if (!Rate().CheckShow()) continue;
    due += std::to_string(play) + " ";
    Rate().Show();
    Seconds(0.5f);
    Tap("RateUI/Panel/Stars/Rate3");  // closes it, and counts as rated; so forget that again
    // Without this reset the first tap on a star would silence the rule and `due` would stop at "1
    // ".
    Tolvik::Quen_Manager::SetRate(false);
    Seconds(0.5f);
  }
  EXPECT_EQ(due, "1 3 5 7 ");

  Rate().Show();
  Seconds(0.5f);
  Tap("RateUI/Panel/Stars/Rate5");
  EXPECT_TRUE(Tolvik::Quen_Manager::Rate());
  EXPECT_FALSE(Shown("RateUI"));
  // Plays 9 to 14. The last showing was at play 8, so by the two-play gap the prompt would be due
  // again at play 10; only the rating holds it back.
  for (int play = 0; play < 6; ++play) {
    PlayOnce();
    EXPECT_FALSE(Rate().CheckShow()) << "never again once rated";
  }
}

TEST_F(PopupsTest, AShowingFromTheSettingsMovesTheNextPrompt) {
  GameData::SetTotalPlayCount(10);
  Rate().Show();  // from the settings, without the rule
  // Show itself records the play count, so the gap runs from 10: play 11 is one on and refused,
  // play 12 is two on and due.
  EXPECT_EQ(RateUI::LastShowPlayCount(), 10);
  GameData::SetTotalPlayCount(11);
  EXPECT_FALSE(Rate().CheckShow());
  GameData::SetTotalPlayCount(12);
  EXPECT_TRUE(Rate().CheckShow());
}

TEST(PlayCountRule, ThePromotedGameWithItsDefaultsComesAtPlayFourThenEveryFour) {
  std::string due;
  int last = 0;
  // The rule keeps no state of its own; the caller passes the last showing back in. Play 13 is
  // only one past 12.
  for (int play = 1; play <= 13; ++play)
    if (PlayCountDue(play, 4, 4, last)) {
      due += std::to_string(play) + " ";
      last = play;
    }
  EXPECT_EQ(due, "4 8 12 ");
}

TEST_F(PopupsTest, ThePromotedGameIsNeverDueWithoutAnOpenOffer) {
  // Play 4 is the first due play under the default numbers, so the count alone does not explain
  // the refusal.
  GameData::SetTotalPlayCount(4);
  EXPECT_FALSE(Screen<PushGameUI>("PushGameUI").CheckShow());
}

TEST(UpdateCheck, TheRemoteVersionIsNewerOnlyWhenItsNumbersAre) {
  struct Case {
    const char* app;
    const char* remote;
    bool newer;
  };
  // Parts compare as numbers, not as text: 10 beats 9 in "1.10". A part without digits drops out,
  // so "1.x.3" reads as 1, 3: newer than 1.2, but not newer than 1.3.0.
  const Case cases[] = {
      {"1.2", "1.2.1", true},    {"1.10", "1.9", false}, {"1.2", "1.2", false},
      {"1.3.0", "1.x.3", false}, {"1.2", "1.x.3", true}, {"0.1.0", "abc", false},
      {"", "0.0.1", true},       {"2.0", "10.0", true},  {"1.2.0", "1.2", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UpdateUI::IsNewer(c.app, c.remote), c.newer) << c.app << " against " << c.remote;
  EXPECT_EQ(UpdateUI::VersionNumbers("1.x.3"), (std::vector<long long>{1, 3}));
  // A text without digits gives a single zero, not an empty list.
  EXPECT_EQ(UpdateUI::VersionNumbers("..."), (std::vector<long long>{0}));
}

TEST_F(PopupsTest, TheUpdateNoticeNeedsRemoteDataAndTellsItsCallerOnce) {
  UpdateUI& update = Screen<UpdateUI>("UpdateUI");
  EXPECT_FALSE(update.CheckShow()) << "nothing is known without remote data";
  // The popup already exists here, so CheckShow has to read the configuration at the time of the
  // call.
  SetRemote(R"({"code":"0","data":{"Android_Version":"9.1"}})");
  ASSERT_TRUE(update.CheckShow());

  int closed = 0;
  update.Show([&closed] { ++closed; });
  Seconds(2.6f);
  EXPECT_EQ(Text("UpdateUI/Panel/Version"), "Version 9.1");
  Tap("UpdateUI/Panel/No");
  // The second tap reaches a popup that is already closing; the callback must still count only
  // one.
  Tap("UpdateUI/Panel/No");
  Seconds(0.5f);
  EXPECT_FALSE(Shown("UpdateUI"));
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupsTest, NoThanksComesTwoAndAHalfSecondsLaterEvenOverAPausedGame) {
  // With the time scale at 0 the delay can only run on unscaled time. The checks stand at 2.3 and
  // 2.6 seconds, either side of 2.5.
  Engine().SetTimeScale(0);
  Rate().Show();
  Seconds(2.3f);
  EXPECT_FALSE(Visible("RateUI/Panel/No"));
  Rate().OnClick_No();  // before it shows, as a key would
  EXPECT_TRUE(Shown("RateUI"));
  Seconds(0.3f);
  ASSERT_TRUE(Visible("RateUI/Panel/No"));
  Tap("RateUI/Panel/No");
  EXPECT_FALSE(Shown("RateUI"));
  EXPECT_FALSE(Tolvik::Quen_Manager::Rate()) << "turning it down is no rating";
}

TEST_F(PopupsTest, NoThanksStaysAwayWhenThePopupIsClosedFirst) {
  Rate().Show();
  Seconds(1);
  Rate().Hide();
  // Three seconds have now passed since the first Show, so a count that Hide left running would
  // have brought the button out by the check below.
  Seconds(2);
  Rate().Show();
  Seconds(1);
  EXPECT_FALSE(Visible("RateUI/Panel/No")) << "the count starts afresh with each showing";
}

TEST_F(PopupsTest, ComingSoonNamesTheDateWhenTheRemoteConfigurationHasOne) {
  ComingSoonUI& soon = Screen<ComingSoonUI>("ComingSoonUI");
  soon.Show();
  EXPECT_EQ(Text("ComingSoonUI/Panel/Message"), "We will add 36 new levels to this game every week");
  SetRemote(R"({"code":"0","data":{"Android_Update_Message_New":"June 1"}})");
  // Shown again without a Hide between, so the message has to be built at each Show.
  soon.Show();
  EXPECT_EQ(Text("ComingSoonUI/Panel/Message"), "We will add new levels to this game on June 1");
}

}  // namespace
}  // namespace nubo::testing
