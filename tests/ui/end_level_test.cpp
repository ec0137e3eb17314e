// The end of a won level through the shipped screens: the skin offer, the reward roulette and the
// victory screen, tapped through the hit test, with the wallet, the store and the coin records.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/game_data.h"
#include "data/hack_settings.h"
#include "data/user_data.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/quen_manager.h"
#include "ui/end_screens_fixture.h"
#include "ui/endlevel/game_reward_ui.h"
#include "ui/endlevel/game_victory_ui.h"
#include "ui/endlevel/reward_item.h"
#include "ui/endlevel/unlock_skin_ui.h"
#include "ui/popups/rate_ui.h"

namespace nubo::testing {
namespace {

/// A seed whose first draw of the roulette's step count is `steps`.
std::uint64_t SeedFor(int steps) {
  // The search has no upper bound, so `steps` must be a value that Range can return for these
  // limits; any other value would loop forever. It makes the same Range call on a fresh generator
  // for seeds 1, 2, 3 and so on, and the first match is returned, so a given count gives the same
  // seed on each run.
  for (std::uint64_t seed = 1;; ++seed) {
    engine::Random random(seed);
    if (random.Range(GameRewardUI::kMinSteps, GameRewardUI::kMaxSteps) == steps) return seed;
  }
}

/// After winning level `won` (from 1): the selection already points at the next one.
void WinLevel(int won) {
  // The won level counts from 1 but the selection counts from 0, so one number serves both. After
  // winning level 3 the selection is 3, which is the fourth level.
  GameData::Set_CurrentLevel(won);
  GameData::Level_SetSelect(won);
}

class UnlockSkinTest : public EndScreensTest {
 protected:
  UnlockSkinTest() { Place(); }
  void Offer() {
    // The callback stands for the rest of the end-of-level chain. Counting its runs shows both
    // that the chain goes on and that it does so no more than once.
    Screen<UnlockSkinUI>("UnlockSkinUI").Show({PlayUI(), [this] { ++passedOn; }});
    // Half a second is short enough that the close button is still hidden when the caller looks
    // for it.
    Seconds(0.5f);
  }
  int passedOn = 0;
};

TEST_F(UnlockSkinTest, AnOfferIsDueAfterItsLevelWhileItsSkinIsNotOwned) {
  struct Case {
    int won;
    bool ownSunny;
    bool shown;
    const char* picture;
    const char* message;
  };
  // Levels 1 and 6 have a skin on offer and level 3 has none. The second case repeats level 1 with
  // its skin already owned, which must silence the offer.
  const Case cases[] = {
      {1, false, true, "Sunny", "Sunny want to join your team."},
      {1, true, false, nullptr, nullptr},
      {6, false, true, "Mommy", "Mommy want to join your team."},
      {3, false, false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    // The cases share one save, so ownership is written both ways: the third case has to undo the
    // 1 left by the second.
    Engine().Settings().SetInt("SkinData.Sunny.Own", c.ownSunny ? 1 : 0);
    passedOn = 0;
    WinLevel(c.won);
    Offer();
    EXPECT_EQ(Shown("UnlockSkinUI"), c.shown);
    // Without an offer the callback must already have run, with no tap, or the chain would stop at
    // a screen that never opens.
    EXPECT_EQ(passedOn, c.shown ? 0 : 1) << "no offer passes on at once";
    if (!c.shown) continue;
    EXPECT_TRUE(Visible(std::string("UnlockSkinUI/Panel/Friend/") + c.picture));
    EXPECT_EQ(Text("UnlockSkinUI/Panel/Message"), c.message);
    EXPECT_EQ(Text("UnlockSkinUI/Panel/Buy/Text"), "UNLOCK");
    EXPECT_FALSE(Visible("UnlockSkinUI/Panel/Close")) << "only the advert leads on at first";
    // Together with the half second in Offer this makes 2.1 s since the offer, by which time the
    // close button must be out.
    Seconds(1.6f);
    ASSERT_TRUE(Visible("UnlockSkinUI/Panel/Close"));
    Tap("UnlockSkinUI/Panel/Close");
    EXPECT_FALSE(Shown("UnlockSkinUI"));
    EXPECT_EQ(passedOn, 1);
    Seconds(0.5f);
  }
}

TEST_F(UnlockSkinTest, AnEarnedAdvertUnlocksAndSelectsTheSkinAndTheChainGoesOnOnce) {
  WinLevel(1);
  Offer();
  Tap("UnlockSkinUI/Panel/Buy");  // no advert earned: nothing changes
  EXPECT_TRUE(Shown("UnlockSkinUI"));
  EXPECT_EQ(UserData::SkinSelectIndex(), 0);
  EXPECT_EQ(passedOn, 0);

  // From here an advert counts as earned, so the same tap that changed nothing above now unlocks
  // the skin.
  HackSettings::SetNoAdsReward(true);
  // The close button has to be on screen before the second finger can land on it.
  Seconds(2);
  // The advert finger and a second one on the close button in the same moment.
  Press("UnlockSkinUI/Panel/Buy", 1);
  // Each press runs one frame, so both fingers are down before either lifts. The advert finger
  // lifts first and wins; the close that follows must not call the callback again.
  Press("UnlockSkinUI/Panel/Close", 2);
  Release("UnlockSkinUI/Panel/Buy", 1);
  Release("UnlockSkinUI/Panel/Close", 2);
  EXPECT_FALSE(Shown("UnlockSkinUI"));
  EXPECT_EQ(passedOn, 1);
  EXPECT_EQ(UserData::SkinSelectIndex(), 1) << "Sunny is the second skin of the catalogue";
  EXPECT_EQ(Engine().Settings().GetInt("SkinData.Sunny.Own", 0), 1);
  EXPECT_TRUE(Shown("MessageUI"));
}

class RouletteTest : public EndScreensTest {
 protected:
  RouletteTest() {
    Place();
    WinLevel(2);
  }
  GameRewardUI& Roulette() { return Screen<GameRewardUI>("GameRewardUI"); }
  /// Spins with `steps` drawn and runs until the choice is open.
  void Spin(int steps) {
    // The answer of SeedFor holds for the first draw after seeding, so nothing may draw from this
    // generator between here and the roulette's own draw.
    Engine().GameRandom().Seed(SeedFor(steps));
    Roulette().Show(&PlayUI(), 700, 900, 2, false, 0);
    // A step of 0.1 s takes seven frames: the countdown lands a hair above 0 after six.
    Seconds(7 / 60.f * static_cast<float>(steps) + 2.8f + 0.1f);
    // The wait above grows with the draw: 10 steps take 70 frames and 19 take 133, each followed
    // by 174 more for the slow steps and the opening of the choice.
    ASSERT_TRUE(Roulette().IsActive());
  }
  // The index counts from 0 and the slots are named from 1, so index 5 reads Slot6. The amount
  // comes from the lit slot itself, which keeps the tests independent of the amounts set in the
  // prefab.
  int Coin() {
    return At("GameRewardUI/Panel/Coins/Slot" + std::to_string(Roulette().IndexSelect() + 1))
        .Find<RewardItem>()
        ->Coin();
  }
};

TEST_F(RouletteTest, TheHighlightStopsThreeSlowStepsPastItsDrawnSteps) {
  // The highlight starts at index 0 of eight slots: 10 + 3 = 13 steps end on 13 mod 8 = 5, and 19
  // + 3 = 22 end on 6. The second pair also shows that a new spin doesn't start from where the
  // last one stopped.
  for (const auto& [steps, index] : {std::pair{10, 5}, std::pair{19, 6}}) {
    SCOPED_TRACE(steps);
    Spin(steps);
    EXPECT_EQ(Roulette().IndexSelect(), index);
    for (int slot = 0; slot < 8; ++slot)
      EXPECT_EQ(At("GameRewardUI/Panel/Coins/Slot" + std::to_string(slot + 1)).Find<RewardItem>()->IsSelect(),
                slot == index);
    const int coin = Coin();
    EXPECT_EQ(Text("GameRewardUI/Panel/Choice/YouGet"), "You Get: " + std::to_string(coin));
    EXPECT_EQ(Text("GameRewardUI/Panel/Choice/Bonus/Value"), "x3");
    EXPECT_EQ(Text("GameRewardUI/Panel/Choice/Bonus/Coins/Text"), "+" + std::to_string(coin * 3));
    EXPECT_FALSE(Visible("GameRewardUI/Panel/Choice/No")) << "the advert comes first";
    Seconds(2.1f);
    Tap("GameRewardUI/Panel/Choice/No");
    // The roulette must have closed before the next round shows it again.
    Seconds(2.5f);
  }
}

TEST_F(RouletteTest, EachChoicePaysOnceAndAnUnearnedAdvertOpensTheChoiceAgain) {
  Spin(12);
  const int coin = Coin(), before = UserData::Coin();
  Tap("GameRewardUI/Panel/Choice/Bonus");  // the advert is not earned
  EXPECT_TRUE(Roulette().IsActive());
  EXPECT_EQ(UserData::Coin(), before);

  HackSettings::SetNoAdsReward(true);
  // "No" comes later than the bonus, and the second finger below needs it on screen.
  Seconds(2.1f);
  // The bonus and "no" at once, and the bonus again: one payment of four times the amount.
  Press("GameRewardUI/Panel/Choice/Bonus", 1);
  Press("GameRewardUI/Panel/Choice/No", 2);
  Release("GameRewardUI/Panel/Choice/Bonus", 1);
  Release("GameRewardUI/Panel/Choice/No", 2);
  Tap("GameRewardUI/Panel/Choice/Bonus");
  // The bonus pays the amount plus three times the amount: a slot of 20 would show "+60" and pay
  // 80.
  EXPECT_EQ(UserData::Coin(), before + 4 * coin);
  // Comparing the whole list checks the count of records as well as the amount, so a second record
  // would fail here even if the wallet were right.
  EXPECT_EQ(CoinRecords("GameRewardUI"), std::vector<int>{4 * coin});

  Seconds(2.1f);
  EXPECT_FALSE(Shown("GameRewardUI"));
  Seconds(0.5f);
  EXPECT_TRUE(Shown("GameVictoryUI")) << "the victory screen follows 0.3 s after the roulette";
}

TEST_F(RouletteTest, ASelectionOutsideTheRowIsHeldToItsEnds) {
  // The eight slots have indexes 0 to 7, so -3 is held to 0 and 99 to 7.
  for (const auto& [asked, held] : {std::pair{4, 4}, std::pair{-3, 0}, std::pair{99, 7}}) {
    Roulette().SetSelect(asked);
    EXPECT_EQ(Roulette().IndexSelect(), held) << asked;
    int lit = 0;
    for (int slot = 1; slot <= 8; ++slot)
      lit += At("GameRewardUI/Panel/Coins/Slot" + std::to_string(slot)).Find<RewardItem>()->IsSelect();
    EXPECT_EQ(lit, 1) << "one amount lit at a time";
  }
  // The last pair of the loop left index 7 selected, and the step past the end starts from there;
  // reordering the pairs would change what this checks.
  Roulette().NextSelect();
  EXPECT_EQ(Roulette().IndexSelect(), 0) << "past the last comes the first";
}

TEST_F(RouletteTest, NoPaysTheAmountOnce) {
  Spin(15);
  const int coin = Coin(), before = UserData::Coin();
  Seconds(2.1f);
  Tap("GameRewardUI/Panel/Choice/No");
  // The second tap lands on the same button after the choice is made, and must add neither coins
  // nor a record.
  Tap("GameRewardUI/Panel/Choice/No");
  EXPECT_EQ(UserData::Coin(), before + coin);
  EXPECT_EQ(CoinRecords("GameRewardUI"), std::vector<int>{coin});
}

class VictoryTest : public EndScreensTest {
 protected:
  VictoryTest() {
    Place();
    WinLevel(2);
    // Marked as rated so that the rating popup doesn't open over the buttons these tests tap. The
    // test of that popup takes the mark back.
    Quen_Manager_Rated();
  }
  GameVictoryUI& Victory() { return Screen<GameVictoryUI>("GameVictoryUI"); }
  static void Quen_Manager_Rated() { Tolvik::Quen_Manager::SetRate(true); }
  bool Lit(int star) {
    const engine::Sprite* sprite =
        At("GameVictoryUI/Panel/Star" + std::to_string(star)).Find<engine::Image>()->GetSprite();
    // A missing sprite counts as unlit, just like a different one.
    return sprite && sprite->name == "art/end#star-on";
  }
  /// Runs the whole routine, noting the frame at which each star lit and the score was counted.
  void Play(int score, int highScore, int star, bool isEndGame = false) {
    Victory().Show(&PlayUI(), score, highScore, star, isEndGame, 0);
    // Frames are counted from the start of this run, and -1 means that the event never came.
    litAt.assign(3, -1);
    countedAt = -1;
    // Eight seconds cover the count, the stars and the buttons that come last, so callers can tap
    // as soon as Play returns.
    for (int frame = 0; frame < 60 * 8; ++frame) {
      Frames(1);
      if (countedAt < 0 && Text("GameVictoryUI/Panel/Score/Value") == std::to_string(score))
        countedAt = frame;
      for (int i = 0; i < 3; ++i)
        if (litAt[i] < 0 && Lit(i + 1)) litAt[i] = frame;
    }
  }
  std::vector<int> litAt;
  int countedAt = -1;
};

TEST_F(VictoryTest, StarsLightAtEvenStepsOfTheirTwoSeconds) {
  struct Case {
    int star;
    std::vector<float> at;  // seconds after the score is counted
  };
  // The two seconds are split into one part more than there are stars. Three stars give 2 / 4 =
  // 0.5 s between them, two give 2 / 3 s, and a single star lights in the middle, at 1 s.
  for (const Case& c :
       {Case{3, {0.5f, 1.f, 1.5f}}, Case{2, {2 / 3.f, 4 / 3.f}}, Case{1, {1.f}}, Case{0, {}}}) {
    SCOPED_TRACE(c.star);
    Play(300, 200, c.star);
    for (int i = 0; i < 3; ++i) {
      if (i >= static_cast<int>(c.at.size())) {
        EXPECT_EQ(litAt[i], -1);
        continue;
      }
      // Both times are whole frames, so the tolerance lets a star be up to two frames early or
      // late. The second of three stars is due 60 frames after the count.
      EXPECT_NEAR(static_cast<float>(litAt[i] - countedAt) / 60.f, c.at[i], 2.5f / 60.f) << "star " << i + 1;
    }
    // Home closes the screen, so the next case shows it afresh.
    Tap("GameVictoryUI/Panel/Home");
    Seconds(0.5f);
  }
}

TEST_F(VictoryTest, TheBestScoreShownIsTheStoredOneUnlessBeaten) {
  // The best shown is the larger of the two numbers: 1200 replaces a stored 900, while 500 leaves
  // it.
  for (const auto& [score, high, best] :
       {std::tuple{500, 900, "900"}, std::tuple{1200, 900, "1200"}, std::tuple{0, 0, "0"}}) {
    SCOPED_TRACE(score);
    Play(score, high, 1);
    EXPECT_EQ(Text("GameVictoryUI/Panel/Score/Value"), std::to_string(score));
    EXPECT_EQ(Text("GameVictoryUI/Panel/Best/Value"), best);
    Tap("GameVictoryUI/Panel/Home");
    Seconds(0.5f);
  }
  EXPECT_EQ(PlayUI().homes, 3);
}

TEST_F(VictoryTest, TheButtonsComeAtTheEndAndOneOfThemActsOnce) {
  // Shown directly and not through Play, since Play runs to the end and the buttons have to be
  // seen missing halfway.
  Victory().Show(&PlayUI(), 300, 200, 3, false, 0);
  Seconds(3);
  EXPECT_FALSE(Visible("GameVictoryUI/Panel/NextPlay"));
  EXPECT_FALSE(Visible("GameVictoryUI/Panel/Replay"));
  Seconds(5);
  ASSERT_TRUE(Visible("GameVictoryUI/Panel/NextPlay"));
  ASSERT_TRUE(Touchable("GameVictoryUI/Panel/Replay"));
  EXPECT_EQ(Text("GameVictoryUI/Panel/BonusCoin/Text"), "+50");

  Press("GameVictoryUI/Panel/NextPlay", 1);
  Press("GameVictoryUI/Panel/Replay", 2);
  Release("GameVictoryUI/Panel/NextPlay", 1);
  Release("GameVictoryUI/Panel/Replay", 2);
  // The sum leaves open which button wins; what matters is that the two fingers cause one action
  // between them.
  EXPECT_EQ(PlayUI().nextPlays + PlayUI().replays, 1);
  EXPECT_FALSE(Shown("GameVictoryUI"));
}

TEST_F(VictoryTest, TheBonusPaysOnceForAnEarnedAdvert) {
  Play(300, 200, 3);
  // Read after the routine has run, so that the differences below come from the bonus alone.
  const int before = UserData::Coin();
  Tap("GameVictoryUI/Panel/BonusCoin");  // not earned
  EXPECT_EQ(UserData::Coin(), before);
  EXPECT_TRUE(Visible("GameVictoryUI/Panel/BonusCoin"));

  HackSettings::SetNoAdsReward(true);
  Tap("GameVictoryUI/Panel/BonusCoin");
  // A second press while the first advert is under way (a key, a late finger) asks for nothing.
  Victory().OnClick_BonusCoin();
  EXPECT_EQ(UserData::Coin(), before + 50);
  EXPECT_FALSE(Visible("GameVictoryUI/Panel/BonusCoin"));
  EXPECT_EQ(CoinRecords("GameVictoryUI"), std::vector<int>{50});
}

TEST_F(VictoryTest, OnTheLastLevelNextTellsOfComingLevelsAndReplayStaysThere) {
  WinLevel(7);  // the last level of the map: the selection stays on it
  const int select = GameData::LevelSelect();
  // The end-of-game flag is what turns Next from a request for a level into the popup; the same
  // tap without it asks the play screen to go on.
  Play(300, 200, 3, true);
  Tap("GameVictoryUI/Panel/NextPlay");
  EXPECT_TRUE(Shown("ComingSoonUI"));
  EXPECT_TRUE(Shown("GameVictoryUI"));
  EXPECT_EQ(PlayUI().nextPlays, 0);
  EXPECT_EQ(Text("ComingSoonUI/Panel/Message"), "We will add 36 new levels to this game every week");
  // The pauses let one screen finish opening or closing before the next tap, which goes through
  // the hit test and would otherwise meet whatever lies on top.
  Seconds(0.5f);
  Tap("ComingSoonUI/Panel/OK");
  EXPECT_FALSE(Shown("ComingSoonUI"));
  Seconds(0.5f);

  Tap("GameVictoryUI/Panel/Replay");
  EXPECT_EQ(PlayUI().replays, 1);
  EXPECT_EQ(GameData::LevelSelect(), select) << "the last level is replayed without stepping back";
}

TEST_F(VictoryTest, ReplayElsewhereGoesBackToTheLevelJustWon) {
  WinLevel(3);
  Play(300, 200, 3);
  Tap("GameVictoryUI/Panel/Replay");
  // Level 3 was just won and the selection had moved on to index 3; the third level itself is
  // index 2.
  EXPECT_EQ(GameData::LevelSelect(), 2);
  EXPECT_EQ(PlayUI().replays, 1);
}

TEST_F(VictoryTest, TheRatingPopupFollowsWhenDueElseThePromotedGameWhenDue) {
  // Undoes the mark set by the constructor, without which the popup would not be due.
  Tolvik::Quen_Manager::SetRate(false);
  GameData::SetTotalPlayCount(1);
  Play(300, 200, 3);
  EXPECT_TRUE(Shown("RateUI"));
  // The popup stores the play count at which it was shown, here the 1 set above.
  EXPECT_EQ(Engine().Settings().GetInt(RateUI::KEY_LAST_SHOW_PLAY_COUNT, 0), 1);
  EXPECT_FALSE(Shown("PushGameUI")) << "no promoted game is on offer";
}

}  // namespace
}  // namespace nubo::testing
