// The flag pole in a real room: what a touch at each height pays, and the walk to the building's gate.
#include "gameplay/objects/mission/victory_flag.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/objects/mission/mission_castle.h"
#include "room_fixture.h"

namespace {

using objects_testing::kTile;

/// A room with the shipped flag pole (its reward as the designer set it) and the shipped castle.
struct FlagRoom {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("end", 0, true);
  nubo::VictoryFlag* flag = nullptr;
  nubo::MissionCastle* castle = nullptr;

  FlagRoom(int rewardScore, float flagHeight, float castleX) {
    flag = room.PlaceText("extends: prefabs/victory_flag\ncomponents:\n  VictoryFlag: {rewardScore: " +
                              std::to_string(rewardScore) + "}\n",
                          map, {10 * kTile, flagHeight})
               ->Find<nubo::VictoryFlag>();
    castle = room.Place("prefabs/mission/castle", map, {castleX, 0})->Find<nubo::MissionCastle>();
    flag->Init(map, castle);
  }

  /// The hero running into the pole from the left with his middle `band` tiles above its origin.
  nubo::NuboControl& Touch(int band, float velocity = 4) {
    nubo::NuboControl& nubo = room.AddNubo(map, 0, velocity);
    nubo.SetPosition({flag->Position().x - 0.4f, flag->Position().y + band * kTile});
    nubo.NuboMove()->Set_Direct(nubo::DirectionState::Right);
    nubo.NuboMove()->Set_Moving();
    return nubo;
  }
};

TEST(VictoryFlagTest, TheTouchPaysByItsHeightOnThePole) {
  const struct {
    int rewardScore;
    int band;  // whole tiles above the pole's origin
    int score;
  } cases[] = {
      {500, -1, 500}, {500, 0, 500},  {500, 1, 500},  {500, 3, 1500}, {500, 5, 2500},
      {500, 6, 2500}, {500, 7, 3500}, {500, 8, 3500}, {250, 3, 700},  {150, 7, 1700},
  };
  for (const auto& c : cases) {
    // A pole standing on a ledge above the hero lets him touch it below its origin.
    FlagRoom end(c.rewardScore, c.band < 0 ? 0.9f : 0, 16);
    nubo::NuboControl& nubo = end.Touch(c.band);
    ASSERT_TRUE(end.room.RunUntil([&] { return !nubo.IsPlaying(); }, 1)) << "band " << c.band;
    EXPECT_EQ(nubo.GetPlayState(), nubo::PlayState::Win);
    EXPECT_EQ(end.flag->HeightBand(nubo.Position().y), c.band);
    // The score comes once the cloth is down, and only once, however long he leans on the pole.
    EXPECT_EQ(end.room.properties->CurrentScore(), 0);
    end.room.Seconds(1.2f);
    const engine::Object& cloth = *end.flag->GetObject().FindPath("Cloth");
    EXPECT_FLOAT_EQ(cloth.LocalPosition().y, 0.35f);
    EXPECT_EQ(end.room.properties->CurrentScore(), c.score)
        << "band " << c.band << " reward " << c.rewardScore;
    end.room.Seconds(3);
    EXPECT_EQ(end.room.properties->CurrentScore(), c.score);
  }
}

TEST(VictoryFlagTest, TheHeroWalksToTheGateFromEitherSide) {
  for (const float castleX : {16 * kTile, 2 * kTile}) {
    FlagRoom end(500, 0, castleX);
    nubo::NuboControl& nubo = end.Touch(2);
    const float gate = end.castle->GatePosition().x;
    // The walk starts after the cloth and the pause; the fireworks start with it.
    ASSERT_TRUE(end.room.RunUntil([&] { return end.castle->IsFirework(); }, 3));
    ASSERT_TRUE(end.room.RunUntil([&] { return !nubo.IsCutScenes(); }, 6)) << "castle at " << castleX;
    EXPECT_NEAR(nubo.Position().x, gate, 0.1f + 1e-4f);
    // He stops there; the building has him now.
    end.room.Seconds(0.5f);
    EXPECT_NEAR(nubo.Position().x, gate, 0.1f + 1e-4f);
    EXPECT_EQ(nubo.GetPlayState(), nubo::PlayState::Win);
  }
}

TEST(VictoryFlagTest, AWalkThatStepsPastTheGateStillEnds) {
  // At 30 units a second a frame's step is half a unit, wider than the reach around the gate.
  FlagRoom end(500, 0, 16 * kTile + 0.23f);
  nubo::NuboControl& nubo = end.Touch(2, 30);
  const float gate = end.castle->GatePosition().x;
  ASSERT_TRUE(end.room.RunUntil([&] { return !nubo.IsPlaying(); }, 1));
  ASSERT_TRUE(end.room.RunUntil([&] { return !nubo.IsCutScenes(); }, 6));
  end.room.Seconds(0.5f);
  EXPECT_GT(nubo.Position().x, gate - 0.1f);
  EXPECT_LT(nubo.Position().x, gate + 0.6f);
  EXPECT_EQ(end.room.victories, 0);
  ASSERT_TRUE(end.room.RunUntil([&] { return end.room.victories > 0; }, 8));
}

TEST(VictoryFlagTest, AFlagWithoutABuildingEndsTheLevelAtThePole) {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("end", 0, true);
  auto* flag = room.Place("prefabs/victory_flag", map, {4, 0})->Find<nubo::VictoryFlag>();
  flag->Init(map, nullptr);
  nubo::NuboControl& nubo = room.AddNubo(map, 3.5f);
  nubo.NuboMove()->Set_Moving();
  ASSERT_TRUE(room.RunUntil([&] { return room.victories > 0; }, 3));
  EXPECT_EQ(room.victories, 1);
  EXPECT_EQ(room.properties->CurrentScore(), 500);
}

}  // namespace
