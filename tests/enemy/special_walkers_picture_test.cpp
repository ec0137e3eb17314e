// A picture of the cat, the fire root, the frog and the ghost beside the hero in a forest room,
// drawn offscreen, each caught in its move: the cat springing at the hero, the root aflame, the frog
// in mid-hop and the ghost half faded.

#include <filesystem>

#include "creep_room.h"
#include "enemy/cat/cat_control.h"
#include "enemy/fire_root/fire_root_control.h"
#include "enemy/frog/frog_control.h"
#include "enemy/ghost/ghost_control.h"
#include "engine/render/renderer.h"

namespace enemy_testing {
namespace {

constexpr float kHalfFaded = 0.55f;  // opacity of the ghost in the picture

TEST(SpecialWalkersPicture, BesideTheHeroInAForestRoom) {
  std::vector<std::string> rows(11, std::string(30, '.'));
  rows[10][5] = 't';
  rows[10][10] = 'S';
  rows[10][14] = 'r';
  rows[10][18] = 'j';
  rows[10][22] = 'w';
  rows[7].replace(16, 4, "####");
  for (int r = 0; r < 4; ++r) rows.emplace_back(30, '#');
  CreepRoom room(rows, true);
  const float cameraX = 9.2f;
  room.Camera().Find<nubo::CameraFollow>()->Set_UnFollow();
  room.Camera().SetPosition({cameraX, 5});
  AddForestLayers(room, {cameraX, 5});
  auto* cat = room.First<nubo::CatControl>();
  auto* frog = room.First<nubo::FrogControl>();
  auto* ghost = room.First<nubo::GhostControl>();
  // A root whose flame, once lit, outlasts the picture.
  auto* root = room.First<nubo::FireRootControl>();
  std::string error;
  auto longFlame = room.engine->Assets().Prefabs().Parse(
      "extends: prefabs/creep/fire_root\ncomponents:\n  FireRootControl: {minFire: 30, maxFire: 30}\n",
      "fire_root.yaml", error);
  ASSERT_TRUE(longFlame) << error;
  engine::Object* lit = room.engine->Assets().Prefabs().Instantiate(*longFlame, room.room, error);
  lit->SetPosition(root->GetObject().Position());
  std::erase(room.creeps, root);
  root->GetObject().Destroy();
  root = lit->Find<nubo::FireRootControl>();
  root->Init(*room.map);
  room.Frame();
  std::vector<std::pair<nubo::CreepControl*, float>> homes;
  for (nubo::CreepControl* creep :
       {static_cast<nubo::CreepControl*>(cat), static_cast<nubo::CreepControl*>(root),
        static_cast<nubo::CreepControl*>(frog), static_cast<nubo::CreepControl*>(ghost)})
    homes.emplace_back(creep, creep->GetObject().Position().x);

  // Everyone walks on the spot until the root is aflame and the frog has just leapt.
  bool leapt = false;
  for (int i = 0; i < 8 * 60 && !(root->IsFire() && leapt); ++i) {
    room.Frame();
    leapt = root->IsFire() && frog->GetJumpState() == nubo::EnemyFrog::JumpState::Jump;
    for (auto [creep, x] : homes)
      if (creep != frog || !leapt) creep->GetObject().SetPosition({x, creep->GetObject().Position().y});
  }
  ASSERT_TRUE(root->IsFire());
  ASSERT_TRUE(leapt);
  cat->SetDirection(nubo::DirectionState::Right);
  for (int i = 0; i < 30 && !cat->IsAttack(); ++i) room.Frame();
  ASSERT_TRUE(cat->IsAttack());
  room.Frames(12);
  ghost->SkeAnim()->SetColor(ghost->SkeAnim()->GetColor().WithAlpha(kHalfFaded));

  const std::string file = ::testing::TempDir() + "special_walkers_picture.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace enemy_testing
