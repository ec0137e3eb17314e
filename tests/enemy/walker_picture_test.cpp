// A picture of the bee, the gangster, the hedgehog, the snow ice, the crab and the fish beside the
// hero in a forest room, drawn offscreen, the flyers at the height of a jump.

#include <filesystem>

#include "creep_room.h"
#include "engine/render/renderer.h"

namespace enemy_testing {
namespace {

TEST(WalkerPicture, TheSixBesideTheHeroInAForestRoom) {
  std::vector<std::string> rows(11, std::string(30, '.'));
  rows[10][3] = 'S';
  rows[8][6] = 'b';
  rows[10][9] = 'g';
  rows[10][12] = 'h';
  rows[10][15] = 'i';
  rows[10][18] = 'k';
  rows[9][21] = 'f';
  for (int r = 0; r < 4; ++r) rows.emplace_back(30, '#');
  CreepRoom room(rows, true);
  const float cameraX = 8.3f;
  room.Camera().SetPosition({cameraX, 5});
  AddForestLayers(room, {cameraX, 5});
  room.Frames(20);
  room.creeps.back()->SetDirection(nubo::DirectionState::Right);  // the crab turned away
  room.Frames(15);

  const std::string file = ::testing::TempDir() + "walker_picture.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
  for (nubo::CreepControl* creep : room.creeps) EXPECT_FALSE(creep->IsDie());
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
