// A picture of the pop-ups and throwers beside the hero in a forest room, drawn offscreen: a flower
// out of the ground and one hanging from a ledge, a burrower up out of its mound, a plaice leaping
// out of a pit, a predator and a snow monster at their work.

#include <filesystem>

#include "creep_touch.h"
#include "enemy/burrower/burrower_control.h"
#include "enemy/carnivorous_flower/carnivorous_flower_control.h"
#include "enemy/plaice/plaice_control.h"
#include "engine/render/renderer.h"

namespace enemy_testing {
namespace {

TEST(PopupPicture, BesideTheHeroInAForestRoom) {
  std::vector<std::string> rows(11, std::string(30, '.'));
  rows[10][4] = 'S';
  rows[10][7] = 'Y';
  rows[10][10] = 'U';
  rows[10][13] = 'R';
  rows[10][21] = 'Z';
  rows[4].replace(15, 3, "###");  // a ledge two tiles thick hides the hanging flower
  rows[5].replace(15, 3, "###");
  rows[6][16] = 'y';
  for (int r = 0; r < 4; ++r) rows.emplace_back(30, '#');
  for (int r = 11; r < 15; ++r) rows[r].replace(17, 2, "..");
  rows[12][17] = 'J';
  CreepRoom room(rows, true);
  const float cameraX = 8.2f;
  room.Camera().SetPosition({cameraX, 5});
  AddForestLayers(room, {cameraX, 5});
  auto* flower = room.First<nubo::CarnivorousFlowerControl>();
  auto* burrower = room.First<nubo::BurrowerControl>();
  auto* plaice = room.First<nubo::PlaiceControl>();
  // Wait for a moment when the flower is all the way out, the burrower up and the plaice in the air.
  const auto posed = [&] {
    return flower->GetObject().Position() == flower->TagetPosition() && burrower->IsIdle() &&
           burrower->SkeAnim()->Current(0).Name() == "idle" && plaice->IsOut() &&
           plaice->GetObject().Position().y > plaice->DefaultPosition().y + 1.2f;
  };
  EXPECT_TRUE(RunUntil(room, posed, 3000));

  const std::string file = ::testing::TempDir() + "popup_picture.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
