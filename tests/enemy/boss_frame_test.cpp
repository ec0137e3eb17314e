// The base rules of a fighting boss: how the frame's contacts resolve, protection, health, and
// what a death does to the hero's callbacks. Shown on the first shipped boss, in its arena.

#include <gtest/gtest.h>

#include "boss_arena.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/gun/i_bullet.h"

namespace {

using boss_testing::Arena;

/// A hero bullet of a given damage that keeps the enemies it was told it hit.
class CountingBullet final : public engine::Component, public nubo::IBullet {
 public:
  nubo::NuboControl* GetNuboControl() const override { return nullptr; }
  engine::Object& BulletObject() const override { return GetObject(); }
  bool IsEnable() const override { return true; }
  int Dame() const override { return dame; }
  void OnAttackEnemy(nubo::EnemyControl* /*enemy*/) override { ++hits; }
  void Set_AutoDestroy() override {}

  int dame = 60;
  int hits = 0;
};

struct BossFrameTest : testing::Test {
  BossFrameTest() : arena(boss_testing::Bosses().front()) {}
  void SetUp() override {
    ASSERT_NE(arena.Intro(), nullptr);
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
  }
  nubo::BossControl& Boss() { return *arena.Boss(); }
  nubo::NuboControl& Hero() { return *arena.Hero(); }
  Arena arena;
};

// Contacts of one frame resolve once after the frame's updates: a stomp and a side touch in the
// same frame hurt the boss, bounce the hero and spare him.
TEST_F(BossFrameTest, AStompBeatsASideTouchOfTheSameFrame) {
  const int health = Boss().CurrentHealth();
  Boss().OnAttack_Player(Hero());
  Boss().OnPlayer_Attack(Hero(), nubo::AttackEnemyType::JumpAttack);
  Boss().OnAttack_Player(Hero());
  arena.Frame();
  EXPECT_EQ(Boss().CurrentHealth(), health - nubo::BossControl::DAME_PLAYER_JUMP);
  EXPECT_TRUE(Hero().IsPlaying());
  EXPECT_GT(Hero().GetObject().Find<engine::Rigidbody>()->Velocity().y, 0) << "the hero bounces";
  EXPECT_TRUE(Boss().IsProtect());
  EXPECT_FLOAT_EQ(arena.Bar()->target,
                  static_cast<float>(Boss().CurrentHealth()) / static_cast<float>(Boss().DefaultHealth()));
}

// For a second after a hit the boss takes nothing and hurts nobody by touch; then a touch hurts.
TEST_F(BossFrameTest, ProtectionAfterAHitIgnoresEveryContact) {
  Boss().OnBox_Attack();
  arena.Frame();
  const int health = Boss().CurrentHealth();
  ASSERT_TRUE(Boss().IsProtect());
  Boss().OnPlayer_Attack(Hero(), nubo::AttackEnemyType::JumpAttack);
  Boss().OnAttack_Player(Hero());
  Boss().OnEnemy_Attack(Boss(), 100);
  arena.Frame();
  EXPECT_EQ(Boss().CurrentHealth(), health);
  EXPECT_TRUE(Hero().IsPlaying());
  ASSERT_TRUE(arena.RunUntil([&] { return !Boss().IsProtect(); }, 1.5f));
  Hero().GetNuboPropeties()->SetTime_Defend(0);
  Boss().OnAttack_Player(Hero());
  arena.Frame();
  EXPECT_TRUE(Hero().IsDie()) << "the small hero is hurt by a touch once the protection is over";
}

// Health never goes below 0, and a boss dies once; healing caps at full health.
TEST_F(BossFrameTest, HealthClampsAndHealingCaps) {
  Boss().SetHit(Boss().DefaultHealth() / 10);
  Boss().SetHealing(0.5f);
  EXPECT_EQ(Boss().CurrentHealth(), Boss().DefaultHealth());
  Boss().SetHit(Boss().DefaultHealth() * 3);
  EXPECT_EQ(Boss().CurrentHealth(), 0);
  EXPECT_TRUE(Boss().IsDie());
  EXPECT_LT(arena.Bar()->target, 0) << "the bar is given the fraction before the clamp, and clamps itself";
  EXPECT_FALSE(arena.Bar()->shown);
}

// A death sequence that outlives the hero it began with still pays and lets the camera go, and the
// hero, dead after the boss, gets the normal game over.
TEST_F(BossFrameTest, ADeathThatOutlivesTheHeroStillPays) {
  const int score = arena.Score();
  Boss().SetHit(Boss().DefaultHealth());
  ASSERT_TRUE(Boss().IsDie());
  Hero().Set_Over(nubo::OverState::Die);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 4));
  arena.control->OnNubo_Rescue();  // the hero the fight began with is gone
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Camera()->IsLockPosition(); }, 8));
  EXPECT_EQ(arena.Score() - score, Boss().RewardScore());
}

// A boss pushed out of its room dies as a beaten one: it pays and lets the hero go.
TEST_F(BossFrameTest, ABossPushedOutOfTheRoomDiesBeaten) {
  const int score = arena.Score();
  Boss().GetObject().SetPosition({Boss().MapLeft() - 1, Boss().Position().y});
  arena.Frame();
  EXPECT_TRUE(Boss().IsDie());
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Camera()->IsLockPosition(); }, 8));
  EXPECT_EQ(arena.Score() - score, Boss().RewardScore());
}

// A hero bullet takes its damage off and hears that it hit; one that reaches a protected boss is
// not told, and takes nothing.
TEST_F(BossFrameTest, HeroBulletsHitUnlessTheBossIsProtected) {
  CountingBullet& bullet = arena.engine->CreateObject("bullet").Add<CountingBullet>();
  const int health = Boss().CurrentHealth();
  Boss().OnPlayerBullet_Attack(bullet);
  EXPECT_EQ(Boss().CurrentHealth(), health - bullet.dame);
  EXPECT_EQ(bullet.hits, 1);
  Boss().OnPlayerBullet_Attack(bullet);
  EXPECT_EQ(Boss().CurrentHealth(), health - bullet.dame);
  EXPECT_EQ(bullet.hits, 1);
}

// A boss that dies with no fight running leaves the hero's callbacks alone.
TEST(BossOutsideAFight, ADeathLeavesTheHeroCallbacksAlone) {
  Arena arena(boss_testing::Bosses().front());
  ASSERT_NE(arena.Boss(), nullptr);
  arena.Boss()->SetDie();
  arena.Frames(5);
  arena.Hero()->Set_Over(nubo::OverState::Die);
  // The hero's own death, with no boss celebrating first.
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 3));
  EXPECT_EQ(arena.ui->overs.front(), nubo::OverState::Die);
}

}  // namespace
