// The scorpion machine's own attack in its arena: where it dashes, how long a dash takes, which
// blows it strikes, and the slam's screen shake.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_arena.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/scorpion_machine/scorpion_machine_control.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/cam_effect.h"

namespace {

using boss_testing::Arena;

const boss_testing::BossRow& Scorpion() {
  for (const boss_testing::BossRow& row : boss_testing::Bosses())
    if (std::string(row.name) == "ScorpionMachine") return row;
  return boss_testing::Bosses().front();
}

/// The arena with the fight begun from the left and the hero shielded, so that only the attack's
/// own rules are seen.
struct ScorpionFight {
  ScorpionFight() {
    if (!arena.Intro()) {
      ADD_FAILURE() << "the arena has no boss";
      return;
    }
    EXPECT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
    boss = dynamic_cast<nubo::ScorpionMachineControl*>(arena.Boss());
    EXPECT_NE(boss, nullptr);
  }
  float BossX() const { return boss->Position().x; }
  bool MarkerShown() const { return boss->WarningRender() && boss->WarningRender()->Enabled(); }
  std::string Body() const { return boss->Skin()->SkeAnim()->Current(0).Name(); }
  bool Shaking() const {
    const nubo::CamEffect* shake = arena.engine->FindFirst<nubo::CamEffectVibration>();
    return shake && shake->IsPlay();
  }
  /// Runs until the body plays `animation`; false after `seconds`.
  bool UntilBody(const std::string& animation, float seconds) {
    return arena.RunUntil([&] { return Body() == animation; }, seconds);
  }
  /// Sets the hero `ahead` units in front of the boss and runs until the attack starts.
  bool StartAttackWithHeroAhead(float ahead) {
    const float sign = boss->Direction() == nubo::DirectionState::Right ? 1.f : -1.f;
    arena.PlaceHero(BossX() + sign * ahead);
    return arena.RunUntil([&] { return arena.Attacking(); }, 2);
  }

  Arena arena{Scorpion()};
  nubo::ScorpionMachineControl* boss = nullptr;
};

// With the hero already in reach in front of it, it does not dash: half a second, then the pincers,
// the sting, and the patrol again toward him.
TEST(ScorpionMachine, AHeroInReachIsStruckWithoutADash) {
  ScorpionFight fight;
  ASSERT_NE(fight.boss, nullptr);
  ASSERT_TRUE(fight.StartAttackWithHeroAhead(fight.boss->AttackRange1() - 0.4f));
  const float at = fight.BossX();
  const nubo::DirectionState facing = fight.boss->Direction();
  bool marked = false;
  ASSERT_TRUE(fight.arena.RunUntil(
      [&] {
        marked = marked || fight.MarkerShown();
        return fight.Body() == "attack1";
      },
      1));
  EXPECT_FALSE(marked);
  EXPECT_FLOAT_EQ(fight.BossX(), at);
  ASSERT_TRUE(fight.UntilBody("attack2", 3));
  EXPECT_FLOAT_EQ(fight.BossX(), at);
  ASSERT_TRUE(fight.arena.RunUntil([&] { return !fight.arena.Attacking(); }, 3));
  EXPECT_EQ(fight.boss->Direction(), facing);
  EXPECT_TRUE(fight.boss->Mover()->IsAutoMove());
}

// Farther off, it marks the sand `attackRange1` short of the hero, waits half a second, and dashes
// there in its teleport's time whatever the distance; the mark goes on arrival, then the pincers.
TEST(ScorpionMachine, DashesToTheMarkInTheTeleportsTime) {
  for (const float ahead : {2.6f, 3.8f}) {
    SCOPED_TRACE(ahead);
    ScorpionFight fight;
    ASSERT_NE(fight.boss, nullptr);
    ASSERT_TRUE(fight.StartAttackWithHeroAhead(ahead));
    const float heroX = fight.arena.Hero()->Position().x;
    const float sign = fight.boss->Direction() == nubo::DirectionState::Right ? 1.f : -1.f;
    const float mark = heroX - sign * fight.boss->AttackRange1();
    EXPECT_TRUE(fight.MarkerShown());
    EXPECT_NEAR(fight.boss->WarningRender()->GetObject().Position().x, mark, 1e-4f);

    const float start = fight.BossX();
    int frames = 0;
    // The warning: it stands still.
    for (; frames < 29; ++frames) fight.arena.Frame();
    EXPECT_FLOAT_EQ(fight.BossX(), start);
    ASSERT_TRUE(fight.arena.RunUntil(
        [&] {
          ++frames;
          return !fight.MarkerShown();
        },
        2));
    const float tele = fight.boss->Skin()->SkeAnim()->AnimationLength("tele");
    EXPECT_NEAR(static_cast<float>(frames) / 60, 0.5f + tele, 3.f / 60);
    EXPECT_NEAR(fight.BossX(), mark, 1e-4f);
    EXPECT_TRUE(fight.UntilBody("attack1", 1));
  }
}

// A hero who slips behind it after the first dash is turned to and dashed at again, `attackRange2`
// short of him; one far beyond twice that range when it strikes is spared the blow.
TEST(ScorpionMachine, TurnsAndDashesAgainAtAHeroWhoSlippedBehind) {
  ScorpionFight fight;
  ASSERT_NE(fight.boss, nullptr);
  ASSERT_TRUE(fight.StartAttackWithHeroAhead(3));
  ASSERT_TRUE(fight.arena.RunUntil([&] { return !fight.MarkerShown(); }, 2));
  const nubo::DirectionState first = fight.boss->Direction();
  const float behind = first == nubo::DirectionState::Right ? -3.f : 3.f;
  fight.arena.PlaceHero(fight.BossX() + behind);
  // Beyond twice the pincers' reach: no first blow, and the second dash is marked at once.
  ASSERT_TRUE(fight.arena.RunUntil([&] { return fight.MarkerShown(); }, 2));
  EXPECT_NE(fight.Body(), "attack1");
  EXPECT_NE(fight.boss->Direction(), first);
  const float heroX = fight.arena.Hero()->Position().x;
  const float sign = fight.boss->Direction() == nubo::DirectionState::Right ? 1.f : -1.f;
  ASSERT_TRUE(fight.arena.RunUntil([&] { return !fight.MarkerShown(); }, 2));
  EXPECT_NEAR(fight.BossX(), heroX - sign * fight.boss->AttackRange2(), 1e-4f);
  EXPECT_TRUE(fight.UntilBody("attack2", 1));
}

// The sting's slam shakes the screen for a second and a half; the pincers shake nothing.
TEST(ScorpionMachine, TheSlamShakesTheScreen) {
  ScorpionFight fight;
  ASSERT_NE(fight.boss, nullptr);
  ASSERT_TRUE(fight.StartAttackWithHeroAhead(1));
  bool shookEarly = false;
  ASSERT_TRUE(fight.arena.RunUntil(
      [&] {
        shookEarly = shookEarly || fight.Shaking();
        return fight.Body() == "attack2";
      },
      4));
  EXPECT_FALSE(shookEarly);
  ASSERT_TRUE(fight.arena.RunUntil([&] { return fight.Shaking(); }, 1.5f));
  fight.arena.Frames(80);
  EXPECT_TRUE(fight.Shaking());
  fight.arena.Frames(15);
  EXPECT_FALSE(fight.Shaking());
}

}  // namespace
