// A picture of ladybugs beside the hero in a forest room, drawn offscreen: one walking at him, one
// turned away, one squashed.

#include <filesystem>

#include "creep_room.h"
#include "engine/render/renderer.h"

namespace enemy_testing {
namespace {

TEST(LadybugPicture, BesideTheHeroInAForestRoom) {
  std::vector<std::string> rows(11, std::string(30, '.'));
  rows[10][6] = 'S';
  rows[10][9] = 'l';
  rows[10][13] = 'l';
  rows[10][18] = 'l';
  rows[7].replace(20, 4, "####");
  for (int r = 0; r < 4; ++r) rows.emplace_back(30, '#');
  CreepRoom room(rows, true);
  const float cameraX = 8.9f;
  room.Camera().SetPosition({cameraX, 5});
  AddForestLayers(room, {cameraX, 5});
  room.Frames(20);
  room.ladybugs[1]->SetDirection(nubo::DirectionState::Right);
  room.Frames(20);
  room.ladybugs[2]->OnBox_Attack();
  room.Frames(12);

  const std::string file = ::testing::TempDir() + "ladybug_picture.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
  EXPECT_FALSE(room.ladybugs[0]->IsDie());
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
