// The daily challenge's day, its advert play and its best coins, across days, years and a clock set back.
#include "data/daily_challenge_data.h"

#include "data_fixture.h"

using nubo::DailyChallengeData;

namespace {

// The parsed value is dereferenced directly, so `iso` must be a date and time that Parse accepts.
void SetNow(engine::Engine& e, const char* iso) { e.Clock().SetNow(*engine::DateTime::Parse(iso)); }

// The dates straddle a new year on purpose. 31 December is a late day of its year and 1 January
// the first of the next, so comparing the day alone would miss the change; the year has to count
// as well.
TEST(DailyChallengeData, ANewDayOpensTheAdvertPlayOnce) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps, "2026-12-31T20:00:00");
  EXPECT_TRUE(DailyChallengeData::CheckDailyChallenge());  // first launch: year 0 is before today
  EXPECT_TRUE(DailyChallengeData::PlayAds());
  EXPECT_EQ(DailyChallengeData::LoadLevel()->Path(), "Zandrel/DailyChallenge/d4");  // Thursday 4
  EXPECT_FALSE(DailyChallengeData::CheckDailyChallenge());
  SetNow(*e, "2026-06-01T10:00:00");  // set back: not a new day
  EXPECT_FALSE(DailyChallengeData::CheckDailyChallenge());
  // One second past midnight is enough: the calendar day decides, not 24 hours gone by.
  SetNow(*e, "2027-01-01T00:00:01");
  EXPECT_TRUE(DailyChallengeData::CheckDailyChallenge());
}

// Saturday is weekday 6, counted from Sunday as 0, but the list ends at index 4, so d4 plays.
// Level() counts from one: it reads 5 once index 4 is loaded. Loading through the advert also uses
// up the day's advert play, and the lower result of 25 leaves the best at 40.
TEST(DailyChallengeData, WeekdaysPastTheListPlayTheLastLevel) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps, "2026-03-07T09:00:00");  // Saturday
  EXPECT_EQ(DailyChallengeData::Level(), 1);
  auto request = DailyChallengeData::LoadLevel_Ads();
  EXPECT_EQ(request->Path(), "Zandrel/DailyChallenge/d4");
  EXPECT_EQ(DailyChallengeData::Level(), 5);
  EXPECT_FALSE(DailyChallengeData::PlayAds());
  DailyChallengeData::OnComplete_Challenge(40);
  DailyChallengeData::OnComplete_Challenge(25);
  EXPECT_EQ(DailyChallengeData::GetHighCoin(), 40);
}

// A Monday would pick index 1, but the list is empty, so a fixed path is loaded and the index
// stays 0.
TEST(DailyChallengeData, WithoutLevelsTheDefaultLevelPlays) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps, "2026-03-02T09:00:00", "[]");
  EXPECT_EQ(DailyChallengeData::LoadLevel()->Path(), "Zandrel/DailyChallenge/1_TheForest");
  EXPECT_EQ(DailyChallengeData::IndexLevel(), 0);
  EXPECT_EQ(DailyChallengeData::GetHighCoin(), 0);
}

TEST(DataManager, TheFirstInstanceWinsAndSurvivesSceneChanges) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  nubo::DataManager* first = nubo::DataManager::Instance();
  const nubo::LevelData* selected = nubo::GameData::LD_Select();
  // A later scene's copy, with a catalogue of its own, vanishes and leaves the first one's alone.
  std::string error;
  // The copy's only map is 9_Other, so a takeover would show at once in the selected level's path.
  auto copy = e->Assets().Prefabs().Parse(
      "components:\n  DataManager: {gameData: ., userData: .}\n  UserData: {}\n"
      "  GameData: {maps: [{folderName: 9_Other, levels: [{templateName: 1_Lv}]}]}\n",
      "second.yaml", error);
  ASSERT_NE(copy, nullptr) << error;
  engine::Object* second = e->Assets().Prefabs().Instantiate(*copy, nullptr, error);
  ASSERT_NE(second, nullptr) << error;
  second->SetName("Second");
  // The duplicate is still returned by Instantiate; its absence is checked only after a frame has
  // run.
  e->RunFrame(false);
  EXPECT_EQ(nubo::DataManager::Instance(), first);
  EXPECT_EQ(nubo::GameData::LD_Select(), selected);
  EXPECT_EQ(nubo::GameData::SelectLevelPath(), "Level/1_The_Forest/1_Lv");
  EXPECT_EQ(e->FindPath("Second"), nullptr);
  e->ClearScene();
  EXPECT_EQ(nubo::DataManager::Instance(), first);
}

}  // namespace
