// The gold flag of the daily levels in a real room: the coins a touch at each height pays, showered
// from the cloth into the play's count and the wallet before the walk to the gate.
#include <cmath>
#include <vector>

#include "data/user_data.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/mission/daily_challenge/victory_flag.h"
#include "gameplay/objects/mission/mission_castle.h"
#include "room_fixture.h"

namespace {

using objects_testing::kTile;

// Keeps one room alive with the flag and its castle in it. The map reference is initialised from
// the room, so the room has to stay declared before it.
struct DailyFlagRoom {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("end", 0, true);
  nubo::DailyChallenge::VictoryFlag* flag = nullptr;
  nubo::MissionCastle* castle = nullptr;

  // Writes the three amounts into prefab text that extends the shipped flag, so a test sets its
  // own prices and keeps everything else. The coin manager is started first because the flag's
  // shower needs it, and the castle has to exist before Init takes it.
  DailyFlagRoom(int minCoin, int stepCoin, int bonusCoin) {
    engine::Object* pool = room.engine->Assets().Prefabs().Instantiate("prefabs/coin/coin_manager");
    pool->Find<nubo::CoinManager>()->Startup(*room.control);
    flag = room.PlaceText(
                   "extends: prefabs/daily_victory_flag\ncomponents:\n  DailyChallenge.VictoryFlag: "
                   "{minRewardCoin: " +
                       std::to_string(minCoin) + ", stepRewardCoin: " + std::to_string(stepCoin) +
                       ", bonusRewardCoin: " + std::to_string(bonusCoin) + "}\n",
                   map, {10 * kTile, 0})
               ->Find<nubo::DailyChallenge::VictoryFlag>();
    castle = room.Place("prefabs/mission/castle", map, {16, 0})->Find<nubo::MissionCastle>();
    flag->Init(map, castle);
    room.Frames(1);  // the flag has taken its place for the day
  }
};

// Pays min + step * band, with the band held between 0 and 5, adds the bonus from band 7 up, and
// rounds down to a multiple of five. With 7, 3 and 4, band 2 makes 13 and pays 10; band 7 makes 7
// + 15 + 4 = 26 and pays 25.
TEST(DailyVictoryFlagTest, TheHigherTheTouchTheMoreCoinsInWholeFives) {
  const struct {
    int min, step, bonus;
    int band;
    int coin;
  } cases[] = {
      {10, 10, 20, -2, 10}, {10, 10, 20, 0, 10}, {10, 10, 20, 3, 40},
      {10, 10, 20, 5, 60},  {10, 10, 20, 6, 60}, {10, 10, 20, 7, 80},
      {10, 10, 20, 9, 80},  {7, 3, 4, 2, 10},    {7, 3, 4, 7, 25},
  };
  for (const auto& c : cases) {
    DailyFlagRoom end(c.min, c.step, c.bonus);
    // The maximum is the plain sum without rounding: 26 for the 7, 3, 4 rows, though the best
    // touch there pays 25.
    EXPECT_EQ(end.flag->MaxRewardCoin(), c.min + 5 * c.step + c.bonus);
    EXPECT_EQ(end.flag->MaxRewardScore(), 0);
    EXPECT_EQ(end.flag->RewardCoin(c.band), c.coin) << "band " << c.band << " min " << c.min;
  }
}

TEST(DailyVictoryFlagTest, AtTheStartHalfTheFlagsStandATileToTheLeft) {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("end", 0, true);
  constexpr int kFlags = 40;
  std::vector<engine::Object*> flags;
  for (int i = 0; i < kFlags; ++i)
    flags.push_back(room.Place("prefabs/daily_victory_flag", map, {static_cast<float>(i) * 2, 0}));
  room.Frames(2);
  int moved = 0;
  for (int i = 0; i < kFlags; ++i) {
    const float shift = flags[static_cast<std::size_t>(i)]->Position().x - static_cast<float>(i) * 2;
    EXPECT_TRUE(std::abs(shift) < 1e-4f || std::abs(shift + kTile) < 1e-4f) << "flag " << i << " " << shift;
    if (shift < 0) ++moved;
  }
  // The side is drawn by chance, so the bounds are loose: of 40 flags, 11 to 29 may have moved.
  EXPECT_GT(moved, kFlags / 4);
  EXPECT_LT(moved, kFlags * 3 / 4);
}

TEST(DailyVictoryFlagTest, ATouchShowersItsCoinsIntoThePlayThenWalksToTheGate) {
  DailyFlagRoom end(10, 10, 20);
  // Read before the touch, because the wallet check further down compares against what was already
  // there.
  const int wallet = nubo::UserData::Coin();
  nubo::NuboControl& nubo = end.room.AddNubo(end.map, 0);
  const int band = 3;
  // Starts just left of the cloth at the height of band 3, so a short walk right makes the touch.
  nubo.SetPosition({end.flag->Position().x - 0.4f, end.flag->Position().y + band * kTile});
  nubo.NuboMove()->Set_Direct(nubo::DirectionState::Right);
  nubo.NuboMove()->Set_Moving();
  ASSERT_TRUE(end.room.RunUntil([&] { return !nubo.IsPlaying(); }, 1));
  // Confirms the touch fell in the band aimed for; the expected 10 + 3 * 10 = 40 coins depend on
  // it.
  EXPECT_EQ(end.flag->HeightBand(nubo.Position().y), band);
  const int coin = end.flag->RewardCoin(band);

  // Four packs of ten, one each tenth of a second once the cloth is down; each counts when it lands.
  ASSERT_TRUE(end.room.RunUntil([&] { return end.room.properties->CurrentCoin() == coin; }, 6));
  EXPECT_EQ(nubo::UserData::Coin(), wallet + coin);
  EXPECT_EQ(end.room.properties->CurrentScore(), 0) << "the daily flag pays no score";
  ASSERT_TRUE(end.room.RunUntil([&] { return end.room.victories == 1; }, 15))
      << "then the castle ends the play";
  EXPECT_EQ(end.room.properties->CurrentCoin(), coin) << "and pays nothing more";
}

}  // namespace
