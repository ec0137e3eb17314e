// The elder in his arena, in the real game: his items, his guns, and the walk to the princess that
// ends his level.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss_arena.h"
#include "enemy/boss/elder/elder_items.h"
#include "enemy/boss/elder/elder_nubo_control.h"
#include "enemy/boss/elder/elder_nubo_skin.h"
#include "enemy/boss/elder/gun_manager.h"
#include "enemy/boss/elder/princess_control.h"
#include "enemy/boss/elder/victory_move.h"
#include "engine/anim/skeleton.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/objects/pipe/check_point_control.h"

namespace {

using boss_testing::Arena;

const boss_testing::BossRow& ElderRow() {
  for (const auto& row : boss_testing::Bosses())
    if (row.gateEnding) return row;
  return boss_testing::Bosses().front();
}

class ElderTest : public testing::Test {
 protected:
  ElderTest() : arena(ElderRow()) {}

  nubo::ElderNuboControl& Elder() { return *dynamic_cast<nubo::ElderNuboControl*>(arena.Boss()); }
  /// The fight, with a hero nothing hurts.
  void Fight() {
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
  }
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> all;
    for (const auto& root : arena.engine->Roots()) root->FindAllInChildren(all, false);
    return all;
  }
  std::string ProtectTrack() {
    const engine::Skeleton* skeleton = Elder().GetElderNuboSkin()->SkeAnim();
    return skeleton ? skeleton->Current(2).Name() : "";
  }

  Arena arena;
};

// He comes out of the gate small and invisible, fades in, speaks, and his five grow items bring him
// to full size before the fight begins.
TEST_F(ElderTest, TheIntroGrowsHimOnFiveItemsBeforeTheFight) {
  arena.PlaceHero(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth());
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Intro()->IsAction(); }, 2));
  arena.Frames(2);
  EXPECT_FLOAT_EQ(Elder().Get_Scale(), 0.2f);
  EXPECT_FLOAT_EQ(Elder().GetElderNuboSkin()->SkeAnim()->GetColor().a, 0);
  ASSERT_TRUE(arena.RunUntil([&] { return !All<nubo::ElderNubo::ItemSuper>().empty(); }, 15));
  EXPECT_FLOAT_EQ(Elder().GetElderNuboSkin()->SkeAnim()->GetColor().a, 1);
  EXPECT_NEAR(Elder().Position().x, arena.GateX(), 0.01f);
  ASSERT_TRUE(arena.RunUntil([&] { return Elder().IsEnable(); }, 10));
  arena.Frames(90);  // the last item lands and he grows on to it
  EXPECT_FLOAT_EQ(Elder().Get_Scale(), 1);
  EXPECT_TRUE(All<nubo::ElderNubo::ItemSuper>().empty());
  EXPECT_EQ(Elder().CurrentHealth(), Elder().DefaultHealth());
}

// A hit past a threshold calls a protect item at once: he stands still under it, and once it lands
// nothing hurts him for its time while his shield shows. A hit past both thresholds calls the second
// right after the first call; neither comes again after a lost fight.
TEST_F(ElderTest, ThresholdsCallProtectItemsOnceALevel) {
  Fight();
  nubo::ElderNuboControl& elder = Elder();
  arena.RunUntil([&] { return !elder.IsProtect(); }, 3);
  const int full = elder.DefaultHealth();
  elder.SetHit(static_cast<int>(full * 0.65f));  // past 0.7 and 0.4 at once
  arena.Frame();
  EXPECT_TRUE(elder.IsCallItem());
  ASSERT_TRUE(arena.RunUntil([&] { return ProtectTrack() == "shield"; }, 3));
  EXPECT_TRUE(elder.IsProtect());
  const int health = elder.CurrentHealth();
  arena.DropOnBoss();
  arena.Frames(60);
  EXPECT_EQ(elder.CurrentHealth(), health);  // the stomp did nothing
  // The second call follows the first.
  ASSERT_TRUE(arena.RunUntil([&] { return !elder.IsCallItem(); }, 4));
  arena.Frame();
  EXPECT_TRUE(elder.IsCallItem());
  for (const nubo::ItemProtectData& data : elder.ItemProtectDatas()) EXPECT_TRUE(data.IsActive());
  ASSERT_TRUE(arena.RunUntil([&] { return !elder.IsCallItem() && !elder.IsProtect(); }, 10));

  arena.Hero()->GetNuboPropeties()->SetTime_Defend(0);
  arena.Hero()->Set_Over(nubo::OverState::Die);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  arena.control->OnNubo_Rescue();
  arena.Frames(10);
  Fight();
  for (int i = 0; i < 60; ++i) {
    arena.Frame();
    EXPECT_FALSE(elder.IsCallItem() && elder.IsProtect());
  }
}

// While hurt he calls a heal item on his timer, which gives back a tenth of his health; at full
// health the timer does not run.
TEST_F(ElderTest, HealItemsComeOnATimerWhileHurt) {
  Fight();
  nubo::ElderNuboControl& elder = Elder();
  arena.Frames(60 * 10);
  EXPECT_EQ(elder.CurrentHealth(), elder.DefaultHealth());
  EXPECT_FALSE(elder.IsCallItem());
  elder.SetHit(50);  // above every threshold
  const int hurt = elder.CurrentHealth();
  arena.Frames(60 * 8);
  EXPECT_FALSE(elder.IsCallItem());
  ASSERT_TRUE(arena.RunUntil([&] { return elder.IsCallItem(); }, 2));
  ASSERT_TRUE(arena.RunUntil([&] { return elder.CurrentHealth() > hurt; }, 3));
  EXPECT_EQ(elder.CurrentHealth(), std::min(hurt + elder.DefaultHealth() / 10, elder.DefaultHealth()));
}

// His guns take turns: a volley of bombs that hop along the floor, then a volley of blades that fly
// level, each volley a throw apart; every one is gone once it has left the arena.
TEST_F(ElderTest, BombsAndBladesTakeTurns) {
  Fight();
  ASSERT_TRUE(arena.RunUntil([&] { return !All<nubo::GunBulletBomb>().empty(); }, 6));
  EXPECT_TRUE(All<nubo::GunBulletKunai>().empty());
  nubo::GunBulletBomb* bomb = All<nubo::GunBulletBomb>().front();
  engine::Ref<nubo::GunBulletBomb> watched = bomb;
  float low = 1e9f, high = -1e9f;
  const float startX = bomb->Position().x;
  for (int i = 0; i < 90 && watched && watched->IsEnable(); ++i) {
    arena.Frame();
    if (!watched) break;
    low = std::min(low, watched->Position().y);
    high = std::max(high, watched->Position().y);
  }
  EXPECT_GT(high - low, 0.5f);  // it fell and hopped
  if (watched) {
    EXPECT_NE(watched->Position().x, startX);
  }

  ASSERT_TRUE(arena.RunUntil([&] { return !All<nubo::GunBulletKunai>().empty(); }, 4));
  std::vector<float> heights;
  for (const nubo::GunBulletKunai* blade : All<nubo::GunBulletKunai>())
    heights.push_back(blade->Position().y);
  arena.Frames(30);
  const auto blades = All<nubo::GunBulletKunai>();
  ASSERT_EQ(blades.size(), heights.size());
  for (std::size_t i = 0; i < blades.size(); ++i) EXPECT_NEAR(blades[i]->Position().y, heights[i], 0.01f);
  EXPECT_EQ(Elder().GetGunManager()->IndexGun(), 0);  // back to the bombs

  Elder().GetGunManager()->EndFight();
  arena.Frames(60 * 12);
  EXPECT_EQ(arena.Missiles(), 0);
  EXPECT_FALSE(arena.Logged()) << arena.FirstError();
}

/// Stomps him until he dies.
bool StompToDeath(Arena& arena) {
  for (int stomp = 0; stomp < 60 && arena.Boss() && !arena.Boss()->IsDie(); ++stomp) {
    arena.RunUntil([&] { return !arena.Boss()->IsProtect(); }, 5);
    arena.DropOnBoss();
    const int before = arena.Boss()->CurrentHealth();
    arena.RunUntil([&] { return arena.Boss()->CurrentHealth() < before || arena.Boss()->IsProtect(); }, 2);
  }
  return arena.Boss() && arena.Boss()->IsDie();
}

// His death walks the hero to stand left of the gate facing it; the princess comes out at the gate
// sized for a small hero, walks to him and kisses him, the fireworks stop and the level is won.
TEST_F(ElderTest, HisDeathEndsTheLevelWithThePrincess) {
  Fight();
  ASSERT_TRUE(StompToDeath(arena));
  const auto* walk = arena.engine->FindFirst<nubo::VictoryMove>();
  nubo::ElderNubo::MissionGate* gate = arena.engine->FindFirst<nubo::ElderNubo::MissionGate>();
  ASSERT_TRUE(walk && gate);
  nubo::PrincessControl* princess = gate->Princess();
  EXPECT_FALSE(princess->GetObject().ActiveSelf());
  princess->SetDirection(nubo::DirectionState::Left);  // she turns to him before she is seen
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss() == nullptr; }, 20));
  ASSERT_TRUE(arena.RunUntil([&] { return princess->GetObject().ActiveSelf(); }, 20));
  nubo::NuboControl& hero = *arena.Hero();
  EXPECT_EQ(hero.GetPlayState(), nubo::PlayState::Win);
  EXPECT_NEAR(hero.Position().x, gate->GatePosition().x + walk->DeltaGatePoint(),
              nubo::VictoryMove::kReach + 0.05f);
  EXPECT_TRUE(gate->IsFirework());
  EXPECT_FLOAT_EQ(princess->Scale(), 0.85f);
  EXPECT_EQ(princess->Direction(), nubo::DirectionState::Right);  // toward the hero on her left
  ASSERT_TRUE(arena.RunUntil([&] { return arena.ui->victories > 0; }, 20));
  EXPECT_NEAR(princess->Position().x, hero.Position().x + princess->SpaceNubo(), 0.01f);
  EXPECT_FALSE(gate->IsFirework());
  EXPECT_FALSE(arena.Logged()) << arena.FirstError();
}

// A hero who dies after the elder's death gets his game over; the walk waits, and starts with the
// hero a rescue brings back, so the level can still be won.
TEST_F(ElderTest, AHeroRescuedAfterTheElderDiedStillWalksToThePrincess) {
  const auto* checkpoint = arena.engine->FindFirst<nubo::CheckPointControl>();
  ASSERT_NE(checkpoint, nullptr);
  arena.PlaceHero(checkpoint->Position().x);
  arena.Frames(30);
  Fight();
  ASSERT_TRUE(StompToDeath(arena));
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(0);
  arena.Hero()->Set_Over(nubo::OverState::Die);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  arena.Frames(60 * 6);  // past the death sequence: the walk is waiting for a hero
  EXPECT_EQ(arena.Boss(), nullptr);
  EXPECT_EQ(arena.ui->victories, 0);
  arena.control->OnNubo_Rescue();
  ASSERT_TRUE(arena.RunUntil([&] { return arena.ui->victories > 0; }, 30));
  EXPECT_EQ(arena.Hero()->GetPlayState(), nubo::PlayState::Win);
}

}  // namespace
