// The fight frame in each shipped boss's arena, in the real game under real physics.

#include <gtest/gtest.h>

#include <cmath>

#include "boss_arena.h"

namespace {

using boss_testing::Arena;
using boss_testing::BossRow;
using boss_testing::Screen;

struct IntroCase {
  BossRow boss;
  Screen screen;
  bool fromLeft;
};

std::vector<IntroCase> IntroCases() {
  std::vector<IntroCase> cases;
  for (const BossRow& boss : boss_testing::Bosses())
    for (const Screen& screen : boss_testing::Screens())
      for (bool fromLeft : {true, false}) cases.push_back({boss, screen, fromLeft});
  return cases;
}

class BossIntroTest : public testing::TestWithParam<IntroCase> {};

// The hero comes near from either side: the intro runs to the fight, the hero and boss stand at
// their marks inside the locked view, and the hero gets his input back.
TEST_P(BossIntroTest, ReachesTheFightFromEitherSide) {
  const IntroCase& c = GetParam();
  Arena arena(c.boss, c.screen);
  nubo::BossIntro& intro = *arena.Intro();
  const float battle = intro.BattlePoint(), half = intro.CamWidth() / 2;
  ASSERT_GT(half, 0);
  // From the left the hero starts a view and a bit away; from the right he is set down past the boss
  // and beyond his mark, so that he walks back to it.
  const float start =
      c.fromLeft ? battle - intro.CamWidth() - 0.5f : battle + half - intro.NuboPoint_BattleZone() + 1;
  if (!c.fromLeft) {
    ASSERT_GT(start, arena.Boss()->Position().x);
  }
  arena.PlaceHero(start);
  arena.Frames(30);
  EXPECT_EQ(intro.IsAction(), !c.fromLeft);
  if (c.fromLeft) arena.PlaceHero(battle - intro.CamWidth() + 0.2f);
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss()->IsEnable(); }));

  nubo::NuboControl& hero = *arena.Hero();
  EXPECT_TRUE(intro.IsComplete());
  EXPECT_FALSE(intro.IsAction());
  EXPECT_TRUE(hero.IsEnableInput());
  EXPECT_NEAR(arena.CameraX(), battle, 0.05f);
  const float heroMark = c.fromLeft ? battle - half + intro.NuboPoint_BattleZone()
                                    : battle + half - intro.NuboPoint_BattleZone();
  EXPECT_NEAR(hero.Position().x, heroMark, 0.3f);
  const float bossMark = c.fromLeft ? battle + half - intro.BossPoint_BattleZone()
                                    : battle - half + intro.BossPoint_BattleZone();
  EXPECT_NEAR(arena.Boss()->Position().x, bossMark, 0.1f);
  EXPECT_EQ(arena.Boss()->Direction(), c.fromLeft ? nubo::DirectionState::Left : nubo::DirectionState::Right);
  EXPECT_EQ(arena.Boss()->CurrentHealth(), arena.Boss()->DefaultHealth());
  EXPECT_TRUE(arena.Bar()->shown);
  EXPECT_NE(arena.Music().find("boss_theme"), std::string::npos) << arena.Music();
  // The hero is held in the view.
  EXPECT_NEAR(hero.GetNuboPropeties()->MapLeft(), battle - half, 0.05f);
  EXPECT_NEAR(hero.GetNuboPropeties()->MapRight(), battle + half, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Arenas, BossIntroTest, testing::ValuesIn(IntroCases()),
                         [](const testing::TestParamInfo<IntroCase>& param) {
                           const IntroCase& c = param.param;
                           return std::string(c.boss.name) + "_" + c.screen.name + "_" +
                                  (c.fromLeft ? "FromLeft" : "FromRight");
                         });

}  // namespace
