// Score and coins of a play through the game properties, and the coin flow logged at the next start.
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace {

using control_testing::Play;

TEST(GameProperties, ScaledCoinsAndScoreReachThePlayTheWalletAndTheScreen) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  nubo::GameProperties& properties = play.Properties();
  const int wallet = properties.TotalCoin();
  // Starting at -1 tells a listener that was never called apart from one that was told 0.
  int total = -1, added = -1;
  properties.SetOnChangeScore(*play.ui, [&](int t, int a) {
    total = t;
    added = a;
  });

  properties.Set_ScaleCoin(1.5f);
  // 3 coins at a scale of 1.5 make 4.5, which counts as 4. The wallet must grow by the same whole
  // number as the play.
  properties.Add_Coin({0, 0}, 3);
  EXPECT_EQ(properties.CurrentCoin(), 4);
  EXPECT_EQ(properties.TotalCoin(), wallet + 4);
  properties.Add_Coin(0);
  properties.Add_Coin({0, 0}, 0);
  EXPECT_EQ(properties.CurrentCoin(), 4);

  properties.Set_ScaleScore(2);
  properties.Add_Score({0, 0}, 150);
  EXPECT_EQ(properties.CurrentScore(), 300);
  EXPECT_EQ(total, 300);
  EXPECT_EQ(added, 300);
  properties.Add_Score({0, 0}, 0);
  // Negative scores are ignored, unlike negative coins, which are spent.
  properties.Add_Score({0, 0}, -5);
  EXPECT_EQ(properties.CurrentScore(), 300);
  EXPECT_EQ(added, 300) << "nothing added, nothing told";
}

TEST(GameProperties, ALossOfCoinsIsLoggedAsASinkUnderTheNextLevel) {
  Play play;
  ASSERT_TRUE(play.RunUntilShown());
  // Fills the wallet first, so that it can cover the 20 coins spent below.
  nubo::UserData::AddCoin(100);
  nubo::GameProperties& properties = play.Properties();
  properties.Add_Coin(12);
  // The play nets 12 - 20 = -8. The record carries the amount without its sign, as a sink of 8.
  properties.Add_Coin(-20);  // shots
  play.Hero()->OnEnd_Victory();
  play.ui->GameControl_NextPlay();
  // The count covers all showings so far, so the second start needs 2. The flow is logged at that
  // start, hence under level 2.
  ASSERT_TRUE(play.RunUntilShown(2));
  const auto records = play.Records();
  ASSERT_FALSE(records.empty());
  EXPECT_NE(records.back().find(
                "\"flowType\":\"sink\",\"itemType\":\"InGame\",\"itemId\":\"\",\"currency\":\"Coin\","
                "\"amount\":8,\"level\":2"),
            std::string::npos)
      << records.back();
  EXPECT_EQ(properties.CurrentCoin(), 0);

  // A play without coins logs no flow.
  const std::size_t before = play.Records().size();
  // The count taken before the death makes the check cover both the death and the replay: one new
  // record in all, so the new start added none.
  ASSERT_TRUE(play.DieAndWait(nubo::OverState::Die));
  play.ui->GameControl_Replay();
  ASSERT_TRUE(play.RunUntilShown(3));
  EXPECT_EQ(play.Records().size(), before + 1) << "only the level record of the death";
}

// The level clock runs only while the hero plays outside cut scenes; a stored gun booster is spent
// at the start when firing is not free.
TEST(GameProperties, TheClockStopsInCutScenesAndBoostersAreSpentAtTheStart) {
  // The callback runs once the scene is built but before any frame, so both boosters are stored
  // when the level starts.
  Play play(control_testing::kTestMaps, [] { nubo::UserData::AddItemGun(2); });
  ASSERT_TRUE(play.RunUntilShown());
  EXPECT_EQ(nubo::UserData::ItemGun(), 1) << "one gun booster for the start";

  nubo::GameProperties& properties = play.Properties();
  play.Frames(60);
  const float played = properties.PlayTime();
  // 60 frames are about one second; the bound leaves some room for the start.
  EXPECT_GT(played, 0.9f);
  play.Hero()->OnBegin_CutScenes();
  play.Frames(60);
  // Compared exactly, because a stopped clock must not gain even a single frame.
  EXPECT_EQ(properties.PlayTime(), played) << "a pipe trip or a boss intro stops the clock";
  play.Hero()->OnEnd_CutScenes();
  play.Frames(60);
  EXPECT_NEAR(properties.PlayTime(), played + 1.f, 0.05f);
  play.Hero()->OnEnd_Victory();
  const float atTheEnd = properties.PlayTime();
  play.Frames(60);
  EXPECT_EQ(properties.PlayTime(), atTheEnd) << "nor does it run after the end";
}

}  // namespace
