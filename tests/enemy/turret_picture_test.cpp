// A picture of the turrets and traps beside the hero in a forest room, drawn offscreen: the cannon
// and the gun turret firing, the laser's beam up to a ledge, spikes, saws, a lava ball leaping out
// of its volcano, a stone and an arrow falling, and a mine.

#include <filesystem>

#include "creep_room.h"
#include "enemy/cannon/cannon_control.h"
#include "enemy/laze/laze_gun_control.h"
#include "engine/render/renderer.h"

namespace enemy_testing {
namespace {

TEST(TurretPicture, TurretsAndTrapsBesideTheHeroInAForestRoom) {
  std::vector<std::string> rows(11, std::string(30, '.'));
  rows[10][3] = 'S';
  rows[10][6] = 'K';
  rows[10][9] = 'G';
  rows[10][15] = '^';
  rows[10][17] = 'x';
  rows[10][20] = 'V';
  rows[6][15] = 'X';
  rows[4][23] = 'O';
  rows[3][25] = 'A';
  rows[8][26] = '+';
  rows[3].replace(11, 3, "###");
  for (int r = 0; r < 4; ++r) rows.emplace_back(30, '#');
  CreepRoom room(rows, true);
  const float cameraX = 10.4f;
  room.Camera().Find<nubo::CameraFollow>()->Set_UnFollow();
  room.Camera().SetPosition({cameraX, 5});
  AddForestLayers(room, {cameraX, 5});
  // A laser gun under the ledge, quicker than the shipped one so that its beam is on by now.
  std::string error;
  auto quick = room.engine->Assets().Prefabs().Parse(
      "extends: prefabs/creep/laze_gun\ncomponents:\n  LazeGunControl: {delayActive: 0, delayTime: 0.4}\n",
      "quick_laze.yaml", error);
  ASSERT_TRUE(quick) << error;
  engine::Object* laser = room.engine->Assets().Prefabs().Instantiate(*quick, room.room, error);
  laser->SetPosition({12.5f * kTile, 4.5f * kTile});
  laser->Find<nubo::LazeGunControl>()->Init(*room.map);

  room.Frame();
  for (engine::Object* placed : room.placed)
    if (auto* cannon = placed->Find<nubo::CannonControl>()) cannon->SetDirection(nubo::DirectionState::Right);
  room.Frames(80);

  const std::string file = ::testing::TempDir() + "turret_picture.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
  EXPECT_TRUE(laser->Find<nubo::LazeGunControl>()->GetLazeControl()->IsActive());
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
