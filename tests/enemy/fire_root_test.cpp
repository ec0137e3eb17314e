// The fire root's flame cycle under real frames: random cold spells and burns within their bounds,
// the flame animation over the walk on its own track, and a cycle that runs on after death.

#include "creep_room.h"
#include "enemy/fire_root/fire_root_control.h"

namespace enemy_testing {
namespace {

constexpr int kTrack = nubo::FireRootControl::kFireTrack;

/// Frames until the root's burning is `burning`; -1 if not within ten seconds.
int FramesUntil(CreepRoom& room, const nubo::FireRootControl& root, bool burning) {
  for (int i = 0; i < 600; ++i) {
    if (root.IsFire() == burning) return i;
    room.Frame();
  }
  return -1;
}

TEST(FireRootFlame, BurnsAndCoolsByTurnsForRandomTimesWithinItsBoundsWhileItWalks) {
  std::vector<std::string> rows = Floor(40);
  rows[7][20] = 'r';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  nubo::FireRootControl* root = room.First<nubo::FireRootControl>();
  const float home = root->GetObject().Position().x;
  EXPECT_FALSE(root->IsFire());
  EXPECT_FALSE(root->SkeAnim()->Current(kTrack).Valid());
  // Cold spells of 2 to 4 seconds and burns of 1.5 to 2.5 (the shipped bounds), three times over.
  for (int turn = 0; turn < 3; ++turn) {
    const int cold = FramesUntil(room, *root, true);
    EXPECT_GE(cold, turn == 0 ? 2 * 60 - 6 : 2 * 60 - 1);
    EXPECT_LE(cold, 4 * 60 + 1);
    EXPECT_EQ(root->SkeAnim()->Current(kTrack).Name(), "fire");
    EXPECT_TRUE(root->SkeAnim()->Current(kTrack).Loop());
    EXPECT_EQ(root->SkeAnim()->Current(0).Name(), "move") << "the walk goes on under the flame";
    const int burn = FramesUntil(room, *root, false);
    EXPECT_GE(burn, 90 - 1);
    EXPECT_LE(burn, 150 + 1);
    EXPECT_FALSE(root->SkeAnim()->Current(kTrack).Valid()) << "the flame goes out at once";
  }
  EXPECT_LT(root->GetObject().Position().x, home - 5) << "it walked all the while";
}

TEST(FireRootFlame, KeepsBurningAndCoolingAfterItDiesUntilItIsGone) {
  std::vector<std::string> rows = Floor();
  rows[7][12] = 'r';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  nubo::FireRootControl* root = room.First<nubo::FireRootControl>();
  const engine::Ref<nubo::FireRootControl> alive(root);
  ASSERT_GE(FramesUntil(room, *root, true), 0);
  root->OnBox_Attack();
  ASSERT_TRUE(root->IsDie());
  const float burning = root->TimeFire();
  room.Frames(10);
  EXPECT_NEAR(root->TimeFire(), burning - 10.f / 60, 1e-3f) << "the burn counts down on the dead root";
  EXPECT_EQ(room.Score(), 300);
  room.Frames(90);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace enemy_testing
