// The mushroom's own ways in its arena: its change into a turret, its volleys on a timer, its aim,
// hits during the change and during a shot, and its death in its walking form.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "boss_arena.h"
#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/mushroom/mushroom_control.h"
#include "engine/anim/skeleton.h"
#include "gameplay/cam_effect.h"

namespace {

using boss_testing::Arena;

struct MushroomTest : testing::Test {
  MushroomTest() : arena(boss_testing::BossNamed("Mushroom")) {}
  void SetUp() override {
    ASSERT_NE(arena.Intro(), nullptr);
    ASSERT_NE(Mushroom(), nullptr);
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);  // only the boss's rules are watched
  }
  nubo::MushroomControl* Mushroom() { return dynamic_cast<nubo::MushroomControl*>(arena.Boss()); }
  engine::Skeleton& Walking() { return *Mushroom()->BossSkinAlpha()->SkeAnim(); }
  engine::Skeleton& Turret() { return *Mushroom()->BossSkinBeta()->SkeAnim(); }
  bool Changing() { return Mushroom()->GetObject().FindDescendant("Tranform")->ActiveSelf(); }
  bool TurretShown() { return Turret().GetObject().ActiveSelf() && !Walking().GetObject().ActiveSelf(); }
  bool WalkingShown() { return Walking().GetObject().ActiveSelf() && !Turret().GetObject().ActiveSelf(); }
  std::string TurretPlays(int track) { return Turret().Current(track).Name(); }

  /// Runs a frame and notes when a shot animation starts, and each shot that sets off, with its
  /// heading (degrees) and the heading toward the hero.
  void FrameNoting() {
    const bool wasAttacking = TurretPlays(1) == "attack";
    arena.Frame();
    ++frame;
    if (!wasAttacking && TurretPlays(1) == "attack") attackStarts.push_back(frame);
    std::vector<nubo::BossMissile*> all;
    for (const auto& root : arena.engine->Roots()) root->FindAllInChildren(all, false);
    for (nubo::BossMissile* shot : all) {
      bool& was = flying[shot];
      if (shot->IsEnable() && !was) {
        const engine::Vec2 at = shot->Position(), hero = arena.Hero()->Position();
        headings.push_back({shot->GetObject().WorldRotation(),
                            std::atan2(hero.y - at.y, hero.x - at.x) * nubo::BossMissile::kDegrees});
      }
      was = shot->IsEnable();
    }
  }

  Arena arena;
  int frame = 0;
  std::vector<int> attackStarts;
  std::map<nubo::BossMissile*, bool> flying;
  std::vector<std::pair<float, float>> headings;
};

// The fight opens with the change into the turret, which then stands where it stopped, facing the
// way it came: half a pause after the change the first volley of three aimed shots, a whole pause
// after each volley the next.
TEST_F(MushroomTest, ChangesIntoATurretAndFiresVolleysOnATimer) {
  EXPECT_TRUE(Changing());
  const engine::Vec2 stand = Mushroom()->Position();
  const nubo::DirectionState facing = Mushroom()->Direction();
  while (Changing() && frame < 60 * 5) FrameNoting();
  ASSERT_FALSE(Changing());
  EXPECT_TRUE(TurretShown());
  const int changed = frame;
  while (attackStarts.size() < 6 && frame < 60 * 30) FrameNoting();
  ASSERT_EQ(attackStarts.size(), 6u);
  for (int i = 0; i < 60; ++i) FrameNoting();  // the last shot leaves
  EXPECT_EQ(headings.size(), 6u);
  for (const auto& [heading, toHero] : headings) EXPECT_NEAR(heading, toHero, 3);
  EXPECT_EQ(Mushroom()->Position(), stand);
  EXPECT_EQ(Mushroom()->Direction(), facing);

  const int shotFrames = static_cast<int>(std::lround(Turret().AnimationLength("attack") * 60));
  // Within a volley: one shot's length and the same pause between each.
  const int within = attackStarts[1] - attackStarts[0];
  EXPECT_GT(within, shotFrames);
  EXPECT_NEAR(attackStarts[2] - attackStarts[1], within, 1);
  EXPECT_NEAR(attackStarts[4] - attackStarts[3], within, 1);
  // Before the first volley half the pause that follows each volley.
  const int firstWait = attackStarts[0] - changed;
  const int betweenVolleys = attackStarts[3] - (attackStarts[2] + shotFrames);
  EXPECT_GT(firstWait, 30);
  EXPECT_NEAR(2 * firstWait, betweenVolleys, 4);
}

// A hero behind the turret gets level shots along its facing, away from him; a shot hides its
// picture when it bursts.
TEST_F(MushroomTest, AHeroBehindGetsLevelShotsAwayFromHim) {
  const float x = Mushroom()->Position().x;
  const bool facesRight = Mushroom()->Direction() == nubo::DirectionState::Right;
  arena.PlaceHero(facesRight ? x - 1.6f : x + 1.6f);
  while (headings.empty() && frame < 60 * 15) FrameNoting();
  ASSERT_FALSE(headings.empty());
  const float heading = headings.front().first / nubo::BossMissile::kDegrees;
  EXPECT_NEAR(std::sin(heading), 0, 1e-4f);
  EXPECT_EQ(std::cos(heading) > 0, facesRight);

  // It bursts beyond the arena: its picture goes with its trail while the burst plays.
  nubo::BossMissile* shot = nullptr;
  for (const auto& [missile, on] : flying)
    if (on) shot = missile;
  ASSERT_NE(shot, nullptr);
  const engine::Ref<nubo::BossMissile> watched = shot;
  ASSERT_TRUE(arena.RunUntil([&] { return !watched || !watched->IsEnable(); }, 10));
  ASSERT_TRUE(watched);
  EXPECT_FALSE(watched->GetObject().FindDescendant("Render")->ActiveInHierarchy());
  EXPECT_TRUE(watched->GetObject().FindDescendant("Boom")->ActiveInHierarchy());
}

// A stomp during the change counts; a hit during a shot flashes the turret on the other track and
// the shot still leaves.
TEST_F(MushroomTest, HitsCountDuringTheChangeAndDoNotStopAShot) {
  nubo::MushroomControl& boss = *Mushroom();
  arena.DropOnBoss();
  ASSERT_TRUE(arena.RunUntil([&] { return boss.CurrentHealth() < boss.DefaultHealth(); }, 2));
  EXPECT_TRUE(Changing());
  const int afterStomp = boss.CurrentHealth();

  arena.PlaceHero(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth() / 2 + 1);
  while (attackStarts.empty() && frame < 60 * 15) FrameNoting();
  ASSERT_FALSE(attackStarts.empty());
  ASSERT_FALSE(boss.IsProtect());
  const std::size_t shots = headings.size();
  boss.OnBox_Attack();
  EXPECT_LT(boss.CurrentHealth(), afterStomp);
  arena.Frame();
  EXPECT_EQ(TurretPlays(0), "hurt");
  EXPECT_EQ(TurretPlays(1), "attack");
  for (int i = 0; i < 60 && headings.size() == shots; ++i) FrameNoting();
  EXPECT_EQ(headings.size(), shots + 1);
}

// Beaten, it changes back into its walking form and dies in it.
TEST_F(MushroomTest, ChangesBackAndDiesWalking) {
  nubo::MushroomControl& boss = *Mushroom();
  ASSERT_TRUE(arena.RunUntil([&] { return !Changing(); }, 5));
  for (int stomp = 0; stomp < 20 && !boss.IsDie(); ++stomp) {
    arena.RunUntil([&] { return !boss.IsProtect(); }, 3);
    arena.DropOnBoss();
    const int before = boss.CurrentHealth();
    arena.RunUntil([&] { return boss.CurrentHealth() < before; }, 2);
  }
  ASSERT_TRUE(boss.IsDie());
  arena.Frame();
  EXPECT_TRUE(Changing());
  ASSERT_TRUE(arena.RunUntil([&] { return Walking().Current(0).Name() == "die"; }, 4));
  EXPECT_TRUE(WalkingShown());
  EXPECT_FALSE(Changing());
}

// Killed in the middle of its opening change, it changes straight back: the change back replaces
// the one under way, keeps its burst over it to the end, and leaves it dying in its walking form.
TEST_F(MushroomTest, KilledWhileItChangesItChangesStraightBack) {
  nubo::MushroomControl& boss = *Mushroom();
  engine::Skeleton& burst = *boss.GetObject().FindDescendant("Tranform")->Find<engine::Skeleton>();
  const float change = 60 * burst.AnimationLength("a2b");
  arena.Frames(static_cast<int>(change * 0.6f));
  ASSERT_TRUE(Changing());
  boss.SetHit(boss.CurrentHealth());
  ASSERT_TRUE(boss.IsDie());
  arena.Frames(static_cast<int>(change * 0.5f));  // past the end of the first change
  EXPECT_TRUE(Changing()) << "the change back is still under way";
  ASSERT_TRUE(arena.RunUntil([&] { return Walking().Current(0).Name() == "die"; }, 4));
  EXPECT_TRUE(WalkingShown());
  EXPECT_FALSE(Changing());
}

// A lost fight leaves the turret at home; the next intro shows the walking form from its first
// step.
TEST_F(MushroomTest, AfterALostFightTheNextIntroWalks) {
  nubo::MushroomControl& boss = *Mushroom();
  ASSERT_TRUE(arena.RunUntil([&] { return !Changing(); }, 5));
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(0);
  arena.Hero()->Set_Over(nubo::OverState::Die);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  EXPECT_TRUE(TurretShown());
  EXPECT_EQ(TurretPlays(1), "idle");

  arena.control->OnNubo_Rescue();
  arena.Frames(10);
  arena.PlaceHero(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth());
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Intro()->IsAction(); }, 2));
  EXPECT_TRUE(WalkingShown());
  EXPECT_FALSE(boss.IsEnable());
}

// In its intro the roar that reveals it loops without shaking the screen; its footfalls as it walks
// in do shake it.
TEST(MushroomIntroTest, ItsFootfallsShakeTheGroundAndItsRoarDoesNot) {
  Arena arena(boss_testing::BossNamed("Mushroom"));
  ASSERT_NE(arena.Intro(), nullptr);
  auto* boss = dynamic_cast<nubo::MushroomControl*>(arena.Boss());
  ASSERT_NE(boss, nullptr);
  engine::Skeleton& walking = *boss->BossSkinAlpha()->SkeAnim();
  const nubo::CamEffect& shake = *boss->GetObject().FindDescendant("Shake")->Find<nubo::CamEffect>();
  arena.PlaceHero(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth());
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Intro()->IsAction(); }, 2));
  int roaring = 0, shakenWhileRoaring = 0;
  bool walked = false, shakenWhileWalking = false;
  for (int i = 0; i < 60 * 30 && !boss->IsEnable(); ++i) {
    arena.Frame();
    const std::string playing = walking.Current(0).Name();
    walked = walked || playing == "move";
    if (!walked && playing == "grrr") {
      ++roaring;
      if (shake.IsPlay()) ++shakenWhileRoaring;
      EXPECT_TRUE(walking.Current(0).Loop());
    }
    if (playing == "move" && shake.IsPlay()) shakenWhileWalking = true;
  }
  EXPECT_GT(roaring, 30);
  EXPECT_EQ(shakenWhileRoaring, 0);
  EXPECT_TRUE(shakenWhileWalking);
}

}  // namespace

// Its shot is stepped each frame and again at each physics step: a frame carries it twice its
// speed times the frame's length.
TEST(MushroomShotTest, StepsEachFrameAndEachPhysicsStep) {
  Arena arena(boss_testing::BossNamed("Mushroom"));
  engine::Object* made = arena.engine->Assets().Prefabs().Instantiate("prefabs/boss/mushroom_spore", nullptr);
  ASSERT_NE(made, nullptr);
  auto* shot = made->Find<nubo::BossMissile>();
  ASSERT_NE(shot, nullptr);
  const engine::Vec2 from{0, 200};  // far above the arena: nothing to meet
  made->SetPosition(from);
  shot->Init();
  constexpr float kSpeed = 1;
  shot->Run(nullptr, from + engine::Vec2{10, 0}, kSpeed, 0, -1000, 1000);
  arena.Frame();
  ASSERT_TRUE(shot->IsEnable());
  EXPECT_NEAR(made->Position().x - from.x, 2 * kSpeed * engine::kFrameTime, 1e-5f);
  EXPECT_FLOAT_EQ(made->Position().y, from.y);
}
