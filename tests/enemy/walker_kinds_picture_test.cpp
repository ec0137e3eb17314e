// A picture of the snakehead, the monkey robot, the baby snowman and the snail (walking, and one
// in its shell) beside the hero in a forest room, drawn offscreen.

#include <filesystem>

#include "creep_room.h"
#include "engine/render/renderer.h"

namespace enemy_testing {
namespace {

TEST(WalkerKindsPicture, BesideTheHeroInAForestRoom) {
  std::vector<std::string> rows(11, std::string(30, '.'));
  rows[10][4] = 'S';
  rows[10][7] = 'n';
  rows[10][10] = 'n';
  rows[8][14] = 'v';
  rows[10][17] = 'M';
  rows[10][20] = 'a';
  for (int r = 0; r < 4; ++r) rows.emplace_back(30, '#');
  CreepRoom room(rows, true);
  const float cameraX = 8.4f;
  room.Camera().SetPosition({cameraX, 5});
  AddForestLayers(room, {cameraX, 5});
  room.Frames(10);
  // The second snail is stomped into its shell.
  nubo::CreepControl& shelled = *room.creeps[1];
  room.Arrive({shelled.Position().x, room.TriggerTop(shelled) + 0.05f}, {0, -6});
  room.PlaceHero({room.start.x, room.start.y});
  room.Frames(40);

  const std::string file = ::testing::TempDir() + "walker_kinds_picture.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
  EXPECT_TRUE(room.nubo->IsPlaying());
  for (nubo::CreepControl* creep : room.creeps) EXPECT_FALSE(creep->IsDie());
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
