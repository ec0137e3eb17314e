// A picture of the four skins in a forest room, each throwing with its own gun, drawn offscreen.

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "gameplay/hero/gun/hero_bullet.h"
#include "hero_room.h"

namespace hero_testing {
namespace {

TEST(HeroPicture, FourSkinsThrowingInAForestRoom) {
  std::vector<std::string> rows(12, std::string(30, '.'));
  rows[11][2] = 'S';
  rows[7].replace(9, 3, "BBB");
  for (int r = 12; r < 17; ++r) rows.emplace_back(30, '#');
  HeroRoom room(rows, "heart", "Mainland", true);
  room.engine->Renderer();
  const float floor = 5 * kTile;
  NuboControl* heroes[] = {room.nubo, room.AddHero("sunny", "bomb", {4.2f, floor}),
                           room.AddHero("mommy", "kunai", {6.4f, floor}),
                           room.AddHero("frost", "wrench", {8.6f, floor})};
  room.Frames(30);
  room.properties->SetData_GunFreeFire(true);
  for (NuboControl* hero : heroes) hero->GetNuboGun()->OnInput_Fire();
  heroes[1]->NuboMove()->OnInput_Jump();
  room.Frames(14);

  const std::string file = ::testing::TempDir() + "/hero_picture.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
  for (NuboControl* hero : heroes) EXPECT_TRUE(hero->IsPlaying());
  EXPECT_GE(room.engine->FindAll<nubo::HeroBullet>().size(), 5u);
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace hero_testing
