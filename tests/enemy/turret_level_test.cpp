// The turrets' and traps' marks in a level built by the real builder from the shipped legend: each
// becomes its prefab in its cell, and the room hands it its room.

#include "creep_room.h"
#include "gameplay/level_fixture.h"

namespace enemy_testing {
namespace {

TEST(TurretLevel, EveryMarkOfTheLegendIsPlacedAndGivenItsRoom) {
  namespace fs = std::filesystem;
  const std::string dir =
      level_testing::MakeAssetDir("turrets", {{"Level/T/1_Lv.yaml",
                                               "rooms:\n  r:\n    theme: forest\n    sections:\n      - |\n"
                                               "        ........A.O...\n        ..........+...\n"
                                               "        KGL^xX..V.....\n        ##############\n"}});
  for (const char* shipped : {"prefabs", "rigs", "art", "audio"})
    fs::copy(std::string(NUBO_DEFAULT_ASSETS) + "/" + shipped, dir + "/" + shipped,
             fs::copy_options::recursive);
  auto engine = level_testing::MakeLevelEngine(dir);
  nubo::LevelControl* level = level_testing::BuildLevel(*engine, "Level/T/1_Lv");
  ASSERT_NE(level, nullptr);
  level->Init(nullptr);
  nubo::MapControl& room = *level->GetMap(0);

  std::vector<std::string> enemies;
  for (const auto& enemy : room.Enemies()) enemies.push_back(enemy->GetObject().Name());
  EXPECT_EQ(enemies.size(), 3u);
  std::vector<nubo::TrapControl*> traps;
  room.GetObject().FindAllInChildren(traps, true);
  EXPECT_EQ(traps.size(), 7u);
  for (const nubo::TrapControl* trap : traps) EXPECT_EQ(trap->Map(), &room) << trap->GetObject().Name();
  for (const auto& enemy : room.Enemies()) EXPECT_EQ(enemy->Map(), &room) << enemy->GetObject().Name();
  // The cannon stands in the middle of its cell, on the ground.
  const engine::Vec2 cannon = room.Enemies()[0]->GetObject().Position();
  EXPECT_EQ(cannon, (engine::Vec2{0.5f * kTile, 4.5f * kTile}));
  EXPECT_EQ(engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
