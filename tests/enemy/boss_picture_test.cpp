// A picture of each shipped boss in the middle of its fight, drawn offscreen in its arena: the
// hero at his mark, the boss attacking him.

#include <filesystem>

#include "boss_arena.h"
#include "engine/render/renderer.h"

namespace {

TEST(BossPicture, MidFight) {
  for (const boss_testing::BossRow& row : boss_testing::Bosses()) {
    boss_testing::Arena arena(row, {"16x9", 1920, 1080}, true);
    ASSERT_NE(arena.Intro(), nullptr) << row.name;
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth())) << row.name;
    arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Attacking(); }, 20)) << row.name;
    arena.Frames(45);  // into the attack: a missile on its way, a dash's mark on the ground
    const std::string file = ::testing::TempDir() + "boss_picture_" + row.name + ".png";
    arena.engine->RunFrame(true);
    ASSERT_TRUE(arena.engine->Renderer().Screenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a drawn scene, not an empty sky
    EXPECT_FALSE(arena.Logged()) << arena.FirstError();
  }
}

}  // namespace
