// A lost play through the real scene and the shipped house advert: rescue at the checkpoint for an
// advert, the countdown's ticks and its close button, the time-out banner, and the game-over screen
// with its bonus coins and the way home.

#include <string>

#include "data/user_data.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_text.h"
#include "gameplay/hero/nubo_control.h"
#include "play_screens.h"
#include "ui/over/game_over_ui.h"

namespace nubo::testing {
namespace {

// Level 1: the hero passes the first distance marker, then falls into the pit before it.
constexpr const char* kDieAfterCheckpoint = "place 55.4 5.1\nwait 0.5\nplace 28.2 4\n";
// Where a rescued hero should stand, give or take 1. The script places the hero at 55.4 and then
// at 28.2, so a revival at the place of death cannot pass for one at the marker.
constexpr float kCheckpointX = 54.7f;

class LostPlayTest : public PlayScreensTest {
 protected:
  NuboControl* Hero() { return Game().FindFirst<NuboControl>(); }
  std::string Text(const std::string& path) { return Get<engine::UiText>(path).GetText(); }
};

TEST_F(LostPlayTest, AnAdvertWatchedToTheEndBringsTheHeroBackAtTheCheckpoint) {
  Run("level 1\n");
  const int wallet = UserData::Coin();
  Run(kDieAfterCheckpoint);
  Run("until GameRescueUI 10\nwait 0.6\n");
  EXPECT_EQ(Text("GameRescueUI/Panel/Dial/Text"), "5");
  EXPECT_FALSE(Object("GameRescueUI/Panel/Close").ActiveSelf()) << "no giving up in the first seconds";

  // The second tap must not ask for another advert: the log check at the end wants exactly one
  // line.
  DoubleTap("GameRescueUI/Panel/Rescue");
  Run("wait 1\n");
  // The digit is sampled while the advert is up and compared with itself 3 s later; a running
  // clock would have dropped by about three.
  const std::string clock = Text("GameRescueUI/Panel/Dial/Text");
  Run("wait 3\n");
  EXPECT_EQ(Text("GameRescueUI/Panel/Dial/Text"), clock) << "the countdown stands while the advert shows";
  // By now 5.5 s have passed since the tap, enough to count as watched; a close after 1 s, as in
  // the early-close test, brings no rescue.
  Run("wait 1.5\ntap Advert/Close\nframes 3\n");

  EXPECT_FALSE(Shown("GameRescueUI"));
  EXPECT_FALSE(Shown("GameOverUI"));
  ASSERT_TRUE(Hero());
  EXPECT_TRUE(Hero()->IsPlaying());
  EXPECT_NEAR(Hero()->Position().x, kCheckpointX, 1);
  EXPECT_EQ(Game().TimeScale(), 1);
  EXPECT_EQ(UserData::Coin(), wallet);
  EXPECT_EQ(LoggedWith({"GameRescueUI"}), 1) << "one advert request, logged with its placement";
}

TEST_F(LostPlayTest, TheCountdownTicksEachSecondAndOnlyLetsThePlayerGiveUpAtTheEnd) {
  Run("level 1\n");
  Run(kDieAfterCheckpoint);
  Run("until GameRescueUI 10\nwait 0.5\n");
  // From the start of the count: 4.5 s left shows 4, 3.5 s shows 4 still (ties go to even), then 3.
  std::string seen;
  bool closeEarly = false;
  for (int tenth = 1; tenth <= 30; ++tenth) {
    Run("frames 6\n");
    const std::string shown = Text("GameRescueUI/Panel/Dial/Text");
    // A digit is added when it differs from the last one kept, so 5, 5, 4, 4 becomes 54. The empty
    // test comes first because back() needs a character. At 2.5 s left the tie goes to 2, so the
    // string already ends in 2 before the loop is over.
    if (seen.empty() || seen.back() != shown.back()) seen += shown;
    // The button is due about 3 s in, at step 30. Steps 29 and 30 are left out so that a frame of
    // rounding cannot fail the test; the 3 extra frames after the loop settle it.
    closeEarly = closeEarly || (tenth < 29 && Object("GameRescueUI/Panel/Close").ActiveSelf());
  }
  EXPECT_EQ(seen, "5432") << "one step a second";
  EXPECT_FALSE(closeEarly) << "the close button waits for the last two seconds";
  Run("frames 3\n");
  EXPECT_TRUE(Object("GameRescueUI/Panel/Close").ActiveSelf());

  DoubleTap("GameRescueUI/Panel/Close");
  EXPECT_FALSE(Shown("GameRescueUI"));
  EXPECT_FALSE(Shown("GameOverUI")) << "the game-over screen follows after a short pause";
  Run("wait 0.4\n");
  EXPECT_TRUE(Shown("GameOverUI"));
  EXPECT_EQ(Text("GameOverUI/Panel/Ribbon/Text"), "YOU DIE!");
  EXPECT_FALSE(Hero() && Hero()->IsPlaying());
  Run(Press("Escape") + Press("B"));
  EXPECT_FALSE(Shown("GamePauseUI")) << "an ended play is not paused";
  EXPECT_FALSE(Shown("ShopUI")) << "nor shopped in";
  EXPECT_EQ(Game().TimeScale(), 1);
}

TEST_F(LostPlayTest, WithoutACheckpointTheGameOverScreenOpensAtOnce) {
  // Placing the hero straight at the pit skips the marker, so there is no checkpoint to return to.
  Run("level 1\nplace 28.2 4\nuntil GameOverUI 10\n");
  EXPECT_FALSE(Shown("GameRescueUI"));
  EXPECT_EQ(LoggedWith({"GameRescueUI"}), 0) << "no advert is asked for";
  EXPECT_EQ(Text("GameOverUI/Panel/Ribbon/Text"), "YOU DIE!");
}

TEST_F(LostPlayTest, AnAdvertClosedEarlyResumesTheCountdownWhereItStood) {
  Run("level 1\n");
  Run(kDieAfterCheckpoint);
  Run("until GameRescueUI 10\nwait 1.5\ntap GameRescueUI/Panel/Rescue\nwait 1\ntap Advert/Close\nframes 2\n");
  EXPECT_TRUE(Shown("GameRescueUI"));
  // About 1 of the 5 seconds ran before the advert, which leaves 4; had the count gone on behind
  // the advert, it would show 3. The 5 s wait below covers those 4 and the pause before game over.
  EXPECT_EQ(Text("GameRescueUI/Panel/Dial/Text"), "4");
  Run("wait 5\n");
  EXPECT_FALSE(Shown("GameRescueUI"));
  EXPECT_TRUE(Shown("GameOverUI"));
}

TEST_F(LostPlayTest, TimeOutShowsTheBannerThenGameOverPaysTheBonusOnceAndGoesHome) {
  Run("level 1\n");
  const int wallet = UserData::Coin();
  Run("until GameTimeOutUI 260\nwait 2.9\n");
  EXPECT_TRUE(Shown("GameTimeOutUI"));
  Run("wait 0.2\n");
  EXPECT_FALSE(Shown("GameTimeOutUI")) << "the banner hides itself after three seconds";
  Run("until GameOverUI 10\nframes 1\n");
  EXPECT_FALSE(Shown("GameRescueUI")) << "a time-out is never rescued";
  EXPECT_EQ(Text("GameOverUI/Panel/Ribbon/Text"), "TIME OUT!");
  EXPECT_EQ(Text("GameOverUI/Panel/BonusCoin/Text"), "+50");
  EXPECT_FALSE(Object("GameOverUI/Panel/Home").ActiveSelf()) << "home waits for the sad tune";
  Run("wait 3.3\n");
  EXPECT_TRUE(Object("GameOverUI/Panel/Home").ActiveSelf());

  // Two taps, one payment: the purse must grow by 50, not 100, and the log must hold one request
  // and one payment.
  DoubleTap("GameOverUI/Panel/BonusCoin");
  Run("wait 5.2\ntap Advert/Close\nframes 2\n");
  EXPECT_EQ(UserData::Coin(), wallet + 50);
  EXPECT_FALSE(Object("GameOverUI/Panel/BonusCoin").ActiveSelf());
  EXPECT_EQ(LoggedWith({GameOverUI::LOG_WHERE}), 2) << "the advert request and the coins it paid";

  DoubleTap("GameOverUI/Panel/Home");
  EXPECT_TRUE(ReachesHome());
  EXPECT_EQ(UserData::Coin(), wallet + 50);
  EXPECT_EQ(Game().TimeScale(), 1);
}

}  // namespace
}  // namespace nubo::testing
