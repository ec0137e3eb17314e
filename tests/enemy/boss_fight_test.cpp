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
  ASSERT_NE(arena.Intro(), nullptr);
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
  const float bossMark = c.boss.gateEnding ? arena.GateX()
                         : c.fromLeft      ? battle + half - intro.BossMark()
                                           : battle - half + intro.BossMark();
  EXPECT_NEAR(arena.Boss()->Position().x, bossMark, 0.1f);
  EXPECT_EQ(arena.Boss()->Direction(), c.fromLeft ? nubo::DirectionState::Left : nubo::DirectionState::Right);
  EXPECT_EQ(arena.Boss()->CurrentHealth(), arena.Boss()->DefaultHealth());
  EXPECT_TRUE(arena.Bar()->shown);
  EXPECT_NE(arena.Music().find(c.boss.music), std::string::npos) << arena.Music();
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

namespace {

class BossLifeTest : public testing::TestWithParam<BossRow> {
 protected:
  /// The hero cannot be hurt for a long while, so that only the boss's own rules are seen.
  static void Shield(nubo::NuboControl& hero) { hero.GetNuboPropeties()->SetTime_Defend(600); }
  /// Stomps the boss until it is dead; false when it took too long.
  static bool StompToDeath(Arena& arena) {
    for (int stomp = 0; stomp < 40 && !arena.Boss()->IsDie(); ++stomp) {
      arena.RunUntil([&] { return !arena.Boss()->IsProtect(); }, 3);
      arena.DropOnBoss();
      const int before = arena.Boss()->CurrentHealth();
      arena.RunUntil([&] { return arena.Boss()->CurrentHealth() < before; }, 2);
    }
    return arena.Boss()->IsDie();
  }
  /// Where the intro sets the hero off from the left.
  static float Approach(const Arena& arena) {
    return arena.Intro()->BattlePoint() - arena.Intro()->CamWidth();
  }
};

// A small hero with no coins beats the boss by stomping alone. It pays its score at once and its
// coins in packs, lets camera, music and hero go, and gives the hero his own game over back.
TEST_P(BossLifeTest, AWinPaysAndReleases) {
  Arena arena(GetParam());
  ASSERT_NE(arena.Intro(), nullptr);
  const std::string roomMusic = arena.Music();  // the room's own, before the fight
  ASSERT_FALSE(roomMusic.empty());
  ASSERT_TRUE(arena.ReachFight(Approach(arena)));
  Shield(*arena.Hero());
  const int score = arena.Score(), coins = arena.Coins();
  const int rewardScore = arena.Boss()->RewardScore(), rewardCoin = arena.Boss()->RewardCoin();
  if (GetParam().gateEnding) {
    // The boss goes with his death, and the walk to his gate wins the level.
    ASSERT_TRUE(StompToDeath(arena));
    EXPECT_FALSE(arena.Bar()->shown);
    ASSERT_TRUE(arena.RunUntil([&] { return arena.ui->victories > 0; }, 40));
    EXPECT_EQ(arena.Boss(), nullptr);
    EXPECT_EQ(arena.Score() - score, rewardScore);
    EXPECT_EQ(arena.Coins() - coins, rewardCoin);
    EXPECT_FALSE(arena.engine->FindFirst<nubo::CameraFollow>()->IsLockPosition());
    EXPECT_EQ(arena.Music().find(GetParam().music), std::string::npos) << arena.Music();
    EXPECT_TRUE(arena.ui->overs.empty());
    EXPECT_FALSE(arena.Logged()) << arena.FirstError();
    return;
  }
  ASSERT_TRUE(StompToDeath(arena));
  EXPECT_EQ(arena.Boss()->CurrentHealth(), 0);
  EXPECT_FALSE(arena.Boss()->IsEnable());
  EXPECT_FALSE(arena.Bar()->shown);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Camera()->IsLockPosition(); }, 10));
  EXPECT_EQ(arena.Score() - score, arena.Boss()->RewardScore());
  arena.Frames(120);  // the last coins fly to the counter
  EXPECT_EQ(arena.Coins() - coins, arena.Boss()->RewardCoin());
  EXPECT_EQ(arena.Music(), roomMusic);
  nubo::NuboControl& hero = *arena.Hero();
  EXPECT_LT(hero.GetNuboPropeties()->MapLeft(), arena.Intro()->BattlePoint() - arena.Intro()->CamWidth());
  // The hero's own game over is his again.
  hero.GetNuboPropeties()->SetTime_Defend(0);
  hero.Set_Over(nubo::OverState::Die);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  EXPECT_EQ(arena.ui->overs.front(), nubo::OverState::Die);
}

// The hero dies in the fight: the game over waits for the boss's celebration, the boss goes home
// with the health it has left, and after a rescue the intro plays again against that health.
TEST_P(BossLifeTest, ALostFightHoldsTheGameOverAndReplaysAfterARescue) {
  Arena arena(GetParam());
  ASSERT_NE(arena.Intro(), nullptr);
  nubo::BossControl& boss = *arena.Boss();
  const engine::Vec2 home = boss.GetObject().Position();
  ASSERT_TRUE(arena.ReachFight(Approach(arena)));
  Shield(*arena.Hero());
  arena.DropOnBoss();
  ASSERT_TRUE(arena.RunUntil([&] { return boss.IsProtect(); }, 3));
  const int health = boss.CurrentHealth();
  ASSERT_LT(health, boss.DefaultHealth());

  arena.Hero()->Set_Over(nubo::OverState::Die);
  // Longer than the hero's own death takes: the boss still holds the game over.
  arena.Frames(150);
  EXPECT_TRUE(arena.ui->overs.empty());
  EXPECT_FALSE(boss.IsEnable());
  EXPECT_FALSE(arena.Bar()->shown);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  EXPECT_EQ(arena.ui->overs.front(), nubo::OverState::Die);
  EXPECT_EQ(boss.GetObject().Position(), home);
  EXPECT_FALSE(arena.Intro()->IsComplete());
  EXPECT_FALSE(arena.Camera()->IsLockPosition());
  EXPECT_EQ(arena.Music().find(GetParam().music), std::string::npos) << arena.Music();
  EXPECT_EQ(boss.CurrentHealth(), health);

  arena.control->OnNubo_Rescue();
  arena.Frames(10);
  ASSERT_TRUE(arena.ReachFight(Approach(arena)));
  EXPECT_EQ(boss.CurrentHealth(), health);
  EXPECT_FLOAT_EQ(arena.Bar()->value, static_cast<float>(health) / static_cast<float>(boss.DefaultHealth()));
}

// A hero who dies while the intro runs does not leave it running or hand his game over to a fight
// that never starts: boss and camera are as before it, the normal game over follows, and the intro
// waits for the next hero.
TEST_P(BossLifeTest, AHeroWhoDiesInTheIntroGetsTheNormalGameOver) {
  Arena arena(GetParam());
  ASSERT_NE(arena.Intro(), nullptr);
  nubo::BossControl& boss = *arena.Boss();
  const engine::Vec2 home = boss.GetObject().Position();
  arena.PlaceHero(Approach(arena));
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Intro()->IsAction(); }, 2));
  arena.Frames(90);  // into the hero's walk
  arena.Hero()->Set_Over(nubo::OverState::Die);
  arena.Frames(2);
  EXPECT_FALSE(arena.Intro()->IsAction());
  EXPECT_FALSE(arena.Intro()->IsComplete());
  EXPECT_EQ(boss.GetObject().Position(), home);
  EXPECT_FALSE(arena.Camera()->IsLockPosition());
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  EXPECT_FALSE(boss.IsEnable());

  arena.control->OnNubo_Rescue();
  arena.Frames(10);
  EXPECT_TRUE(arena.ReachFight(Approach(arena)));
}

/// What ends a level in the middle of a fight.
struct Leaving {
  const char* name;
  void (*leave)(Arena&);
};

class BossLeaveTest : public testing::TestWithParam<std::tuple<BossRow, Leaving>> {};

// A time-out, a replay or going home in the middle of an attack leaves no boss fight behind: no
// missile, no boss music, no lock, no error.
TEST_P(BossLeaveTest, LeavesNothingBehind) {
  const auto& [row, leaving] = GetParam();
  Arena arena(row);
  ASSERT_NE(arena.Intro(), nullptr);
  ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Attacking(); }, 20)) << "the boss never attacked";
  arena.Frames(45);  // into the attack: a volley in the air, a dash under way
  leaving.leave(arena);
  arena.Frames(60 * 8);
  EXPECT_FALSE(arena.Logged()) << arena.FirstError();
  EXPECT_EQ(arena.Music().find(row.music), std::string::npos) << arena.Music();
  EXPECT_EQ(arena.Missiles(), 0);
  if (const nubo::BossControl* boss = arena.Boss()) {
    EXPECT_FALSE(boss->IsEnable());
    EXPECT_FALSE(boss->Map()->Camera()->IsLockPosition());
  }
}

const Leaving kLeavings[] = {
    {"TimeOut", [](Arena& arena) { arena.Hero()->Set_Over(nubo::OverState::TimeOut); }},
    {"Replay", [](Arena& arena) { arena.control->Replay(); }},
    {"Home", [](Arena& arena) { arena.control->ToDefault(); }},
};

INSTANTIATE_TEST_SUITE_P(Arenas, BossLifeTest, testing::ValuesIn(boss_testing::Bosses()),
                         [](const testing::TestParamInfo<BossRow>& param) { return param.param.name; });
INSTANTIATE_TEST_SUITE_P(Arenas, BossLeaveTest,
                         testing::Combine(testing::ValuesIn(boss_testing::Bosses()),
                                          testing::ValuesIn(kLeavings)),
                         [](const testing::TestParamInfo<std::tuple<BossRow, Leaving>>& param) {
                           return std::string(std::get<0>(param.param).name) + "_" +
                                  std::get<1>(param.param).name;
                         });

}  // namespace
