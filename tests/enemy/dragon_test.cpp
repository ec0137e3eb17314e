// The two dragons' own moves in their arenas: the patrol that runs (or flies) and walks the last
// stretch, the single fireball spat straight ahead, and what each does when the fight ends under it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_arena.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/reddragon/red_dragon_control.h"
#include "enemy/boss/reddragon/red_dragon_move.h"
#include "enemy/boss/thunderdragon/thunder_dragon_move.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace {

using boss_testing::Arena;
using nubo::DirectionState;
using nubo::RedDragon::MoveType;

/// A dragon of the boss table, and what tells the two apart.
struct Dragon {
  const char* name;
  bool flies;             // takes off where the other runs
  bool firesAfterTheEnd;  // a fireball already on its way out leaves when the fight ends
};

const Dragon kDragons[] = {{"RedDragon", false, true}, {"ThunderDragon", true, false}};

class DragonTest : public testing::TestWithParam<Dragon> {
 protected:
  DragonTest() : arena(boss_testing::BossNamed(GetParam().name)) {}
  void SetUp() override {
    ASSERT_NE(arena.Intro(), nullptr);
    ASSERT_NE(Mover(), nullptr);
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);  // only the dragon's rules are watched
  }
  nubo::BossControl& Boss() { return *arena.Boss(); }
  nubo::RedDragonMove* Mover() { return dynamic_cast<nubo::RedDragonControl&>(*arena.Boss()).DragonMove(); }
  /// A flying dragon's body is held so: at its height in the air, by its rotation alone on the ground.
  void ExpectHeld(int constraints) {
    if (!GetParam().flies) return;
    EXPECT_EQ(Boss().GetObject().Find<engine::Rigidbody>()->Constraints(), constraints);
  }
  /// Keeps the hero at the arena's edge behind the dragon, where it never attacks.
  void HeroBehind() {
    const float edge = Boss().Direction() == DirectionState::Left ? Boss().BulletCamRight() - 0.4f
                                                                  : Boss().BulletCamLeft() + 0.4f;
    arena.PlaceHero(edge);
  }
  /// The flying missile, if one flies.
  nubo::BossMissile* Flying() {
    std::vector<nubo::BossMissile*> all;
    for (const auto& root : arena.engine->Roots()) root->FindAllInChildren(all, false);
    for (nubo::BossMissile* missile : all)
      if (missile->IsEnable()) return missile;
    return nullptr;
  }
  bool RunUntilAttack() {
    return arena.RunUntil([&] { return !Mover()->IsAutoMove(); }, 20);
  }

  Arena arena;
};

// One whole leg: after the pause it runs (or takes off on the spot and flies, held at its height)
// at the fast speed, slows to a walk `walkDistance` before the limit, stops just past it and turns.
TEST_P(DragonTest, RunsMostOfALegAndWalksTheLastStretch) {
  nubo::RedDragonMove& mover = *Mover();
  const float walkDistance = 2, fast = GetParam().flies ? 4.5f : 4, slow = 1, frame = 1.f / 60;
  // The fight begins with the dragon standing at the right-hand limit.
  HeroBehind();
  ASSERT_TRUE(arena.RunUntil(
      [&] {
        HeroBehind();
        return Boss().Direction() == DirectionState::Left && !mover.IsMove();
      },
      10));
  float x = Boss().Position().x;
  int takeOff = 0, running = 0, walking = 0;
  for (int i = 0; i < 60 * 10 && Boss().Direction() == DirectionState::Left; ++i) {
    // A frame's step is made in the gait it began with.
    const bool moving = mover.IsMove();
    const MoveType gait = mover.MoveType();
    HeroBehind();
    arena.Frame();
    const float now = Boss().Position().x, step = x - now;
    x = now;
    if (!moving) {
      EXPECT_NEAR(step, 0, 1e-4f);
      if (gait == MoveType::Run) {
        ++takeOff;  // it rises on the spot
        ExpectHeld(nubo::ThunderDragonMove::kAloft);
      }
    } else if (gait == MoveType::Run) {
      ++running;
      EXPECT_NEAR(step, fast * frame, 1e-3f);
      EXPECT_GT(now, mover.LockMoveLeft() + walkDistance - fast * frame) << "it runs into the last stretch";
      if (mover.MoveType() == MoveType::Run) ExpectHeld(nubo::ThunderDragonMove::kAloft);
    } else {
      ++walking;
      EXPECT_NEAR(step, slow * frame, 1e-3f);
      EXPECT_LT(now, mover.LockMoveLeft() + walkDistance);
      ExpectHeld(nubo::ThunderDragonMove::kGrounded);
    }
  }
  EXPECT_EQ(Boss().Direction(), DirectionState::Right) << "it turned at the limit";
  EXPECT_LT(Boss().Position().x, mover.LockMoveLeft());
  EXPECT_GT(running, 60);
  EXPECT_NEAR(walking, walkDistance / slow * 60, 3);
  // The thunder dragon's take-off lasts its animation; the red dragon sets off at once.
  const float flyUp = Boss().Skin()->SkeAnim()->AnimationLength("flyup");
  EXPECT_NEAR(takeOff, GetParam().flies ? flyUp * 60 : 0, 2);
}

// With the hero close ahead it stops and spits one missile the way it faces, level and unturned,
// even when the hero slips behind it; then it goes on in the gait it had.
TEST_P(DragonTest, SpitsOneMissileStraightAheadAndGoesOnAsBefore) {
  nubo::RedDragonMove& mover = *Mover();
  ASSERT_TRUE(RunUntilAttack()) << "no attack began";
  const DirectionState facing = Boss().Direction();
  const MoveType gait = mover.MoveType();
  EXPECT_FALSE(mover.IsMove());
  // The hero slips behind it before the missile leaves.
  const float behind = facing == DirectionState::Left ? 2.5f : -2.5f;
  arena.PlaceHero(Boss().Position().x + behind);
  ASSERT_TRUE(arena.RunUntil([&] { return Flying() != nullptr; }, 3));
  nubo::BossMissile& missile = *Flying();
  EXPECT_EQ(Boss().Direction(), facing) << "it does not turn to the hero";
  EXPECT_NEAR(missile.GetObject().WorldRotation(), 0, 1e-3f);
  const engine::Vec2 start = missile.Position();
  EXPECT_LT(start.y - (Boss().GetObject().Position().y - 0.34f), 1.2f) << "low enough to be jumped";
  arena.Frames(20);
  const engine::Vec2 on = missile.Position();
  EXPECT_NEAR(on.y, start.y, 1e-4f);
  EXPECT_EQ(on.x < start.x, facing == DirectionState::Left);
  ASSERT_TRUE(arena.RunUntil([&] { return mover.IsAutoMove(); }, 3));
  EXPECT_EQ(mover.MoveType(), gait);
  arena.Frames(60);
  int flying = 0;
  for (int i = 0; i < 60 * 2; ++i, arena.Frame()) flying += Flying() != nullptr && Flying() != &missile;
  EXPECT_EQ(flying, 0) << "one missile an attack";
}

// The hero dies as the attack begins: the red dragon's fireball still leaves, the thunder dragon's
// lightning does not. Either way it celebrates, and its steps sound again for the next walk-in.
TEST_P(DragonTest, AFightThatEndsMidAttack) {
  nubo::BossSkin& skin = *Boss().Skin();
  EXPECT_FALSE(skin.EnableFootStep()) << "silent steps in the fight";
  ASSERT_TRUE(RunUntilAttack());
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(0);
  arena.Hero()->Set_Over(nubo::OverState::Die);
  bool launched = false;
  for (int i = 0; i < 60 * 2; ++i, arena.Frame()) launched = launched || Flying() != nullptr;
  EXPECT_EQ(launched, GetParam().firesAfterTheEnd);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  EXPECT_TRUE(skin.EnableFootStep());
}

INSTANTIATE_TEST_SUITE_P(Dragons, DragonTest, testing::ValuesIn(kDragons),
                         [](const testing::TestParamInfo<Dragon>& param) { return param.param.name; });

// Killed in the air, the thunder dragon lands and then dies: the reward waits for both. Its body
// box, which it fights from, is switched off.
TEST(ThunderDragon, KilledInFlightLandsThenDies) {
  Arena arena(boss_testing::BossNamed("ThunderDragon"));
  ASSERT_NE(arena.Intro(), nullptr);
  ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
  nubo::BossControl& boss = *arena.Boss();
  nubo::RedDragonMove* mover = dynamic_cast<nubo::RedDragonControl&>(boss).DragonMove();
  ASSERT_NE(mover, nullptr);
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
  auto behind = [&] {
    arena.PlaceHero(boss.Direction() == DirectionState::Left ? boss.BulletCamRight() - 0.4f
                                                             : boss.BulletCamLeft() + 0.4f);
  };
  ASSERT_TRUE(arena.RunUntil(
      [&] {
        behind();
        return mover->IsMove() && mover->MoveType() == MoveType::Run;
      },
      10));
  ASSERT_TRUE(boss.Skin()->IsFly());
  const engine::Vec2 place = boss.Position(), object = boss.GetObject().Position();
  EXPECT_GT(place.y, object.y) << "its place is its body box's";
  const int score = arena.Score();
  engine::Skeleton& skeleton = *boss.Skin()->SkeAnim();
  const float dying = skeleton.AnimationLength("flydown") + skeleton.AnimationLength("die");
  boss.SetHit(boss.CurrentHealth());
  ASSERT_TRUE(boss.IsDie());
  EXPECT_FALSE(boss.BodyCollider()->Enabled());
  int frames = 0;
  for (; frames < 60 * 5 && arena.Score() == score; ++frames) arena.Frame();
  EXPECT_NEAR(frames, dying * 60, 2);
  EXPECT_EQ(skeleton.Current(0).Name(), "die");
}

// The thunder dragon spits over its body: the fire plays on its own track while the body stands
// beneath (landed first if it flew), and the track clears when the fire ends.
TEST(ThunderDragon, SpitsOverItsBody) {
  Arena arena(boss_testing::BossNamed("ThunderDragon"));
  ASSERT_NE(arena.Intro(), nullptr);
  ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
  nubo::BossControl& boss = *arena.Boss();
  nubo::RedDragonMove& mover = *dynamic_cast<nubo::RedDragonControl&>(boss).DragonMove();
  ASSERT_TRUE(arena.RunUntil([&] { return !mover.IsAutoMove(); }, 20));
  engine::Skeleton& skeleton = *boss.Skin()->SkeAnim();
  arena.Frame();
  EXPECT_EQ(skeleton.Current(1).Name(), "fire");
  const std::string body = skeleton.Current(0).Name();
  EXPECT_TRUE(body == "idle" || body == "flydown") << body;
  ASSERT_TRUE(arena.RunUntil([&] { return mover.IsAutoMove(); }, 3));
  arena.Frames(2);
  EXPECT_EQ(skeleton.Current(1).Name(), "");
}

}  // namespace
