// The skull crawler's own moves in its arena: the volley aimed at the hero, the charge, and its
// missiles' rules.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "boss_arena.h"
#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/skullcrawler/skullcrawler_control.h"

namespace {

using boss_testing::Arena;

struct SkullcrawlerTest : testing::Test {
  SkullcrawlerTest() : arena(boss_testing::BossNamed("Skullcrawler")) {}
  void SetUp() override {
    ASSERT_NE(arena.Intro(), nullptr);
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);  // only the boss's rules are watched
  }
  nubo::BossControl& Boss() { return *arena.Boss(); }
  nubo::BossMove& Mover() { return *Boss().Mover(); }

  /// Runs a frame, counting each missile that sets off, with its heading (degrees) and the one
  /// toward the hero.
  void FrameCounting() {
    arena.Frame();
    std::vector<nubo::BossMissile*> all;
    for (const auto& root : arena.engine->Roots()) root->FindAllInChildren(all, false);
    for (nubo::BossMissile* missile : all) {
      bool& was = flying[missile];
      if (missile->IsEnable() && !was) {
        const engine::Vec2 at = missile->Position(), hero = arena.Hero()->Position();
        headings.push_back({missile->GetObject().WorldRotation(),
                            std::atan2(hero.y - at.y, hero.x - at.x) * nubo::BossMissile::kDegrees});
      }
      was = missile->IsEnable();
    }
  }

  Arena arena;
  std::map<nubo::BossMissile*, bool> flying;
  std::vector<std::pair<float, float>> headings;
};

// With the hero close ahead it stops, fires its volley at him, charges to a little short of him,
// and patrols on.
TEST_F(SkullcrawlerTest, FiresAVolleyAtTheHeroThenCharges) {
  for (int i = 0; i < 60 * 20 && Mover().IsAutoMove(); ++i) FrameCounting();
  ASSERT_FALSE(Mover().IsAutoMove()) << "no attack began";
  const float ahead = Boss().DistanceAhead(*arena.Hero());
  EXPECT_GT(ahead, 0);
  EXPECT_LT(ahead, 4.01f);
  for (int i = 0; i < 60 * 10 && !Mover().IsAutoMove(); ++i) FrameCounting();
  ASSERT_TRUE(Mover().IsAutoMove()) << "the patrol never resumed";
  ASSERT_EQ(headings.size(), 3u);
  for (const auto& [heading, toHero] : headings) EXPECT_NEAR(heading, toHero, 3);
  // The hero stood still. The charge made for the prefab's 1.2 units short of him, and a leftward
  // charge walks on through its pause before the snap.
  const float overshoot = std::abs(Mover().Velocity()) * nubo::SkullcrawlerControl::kAfterLeftCharge;
  EXPECT_NEAR(std::abs(Boss().Position().x - arena.Hero()->Position().x), 1.2f - overshoot, 0.1f);
}

// A hero behind the boss at the fire event gets a level missile; a mega hero is flown through; a
// missile bursts on the ground and when it leaves the arena's range.
TEST_F(SkullcrawlerTest, MissilesFlyStraightPastAHeroBehindAndBurstOnGroundOrRange) {
  nubo::BossGun& gun = *Boss().Gun();
  nubo::NuboControl& hero = *arena.Hero();
  Boss().SetDirection(hero.Position().x < Boss().Position().x ? nubo::DirectionState::Right
                                                              : nubo::DirectionState::Left);
  gun.OnFire_Aimed(&hero, Boss().BulletCamLeft(), Boss().BulletCamRight());
  arena.Frame();
  ASSERT_EQ(arena.Missiles(), 1);
  std::vector<nubo::BossMissile*> all;
  arena.Boss()->Map()->GetObject().FindAllInChildren(all, false);
  ASSERT_EQ(all.size(), 1u);
  nubo::BossMissile& straight = *all.front();
  EXPECT_NEAR(std::sin(straight.GetObject().WorldRotation() / nubo::BossMissile::kDegrees), 0, 1e-4f);
  ASSERT_TRUE(arena.RunUntil([&] { return !straight.IsEnable(); }, 10));
  EXPECT_TRUE(straight.Position().x < Boss().BulletCamLeft() ||
              straight.Position().x > Boss().BulletCamRight());

  // At a mega hero: it flies on through him, down to the ground behind.
  hero.OnItem_Mega(10);
  arena.Frame();
  const engine::Vec2 feet = hero.Position() - engine::Vec2{0, 0.45f};
  gun.OnFire({hero.Position().x + (hero.Position().x - Boss().Position().x), feet.y - 1},
             Boss().BulletCamLeft(), Boss().BulletCamRight());
  nubo::BossMissile* aimed = nullptr;
  all.clear();
  arena.Boss()->Map()->GetObject().FindAllInChildren(all, false);
  for (nubo::BossMissile* missile : all)
    if (missile->IsEnable()) aimed = missile;
  ASSERT_NE(aimed, nullptr);
  const engine::Ref<nubo::BossMissile> watched = aimed;
  ASSERT_TRUE(arena.RunUntil([&] { return !watched || !watched->IsEnable(); }, 10));
  ASSERT_TRUE(watched);
  EXPECT_TRUE(hero.IsPlaying());
  EXPECT_LT(watched->Position().y, feet.y + 0.3f) << "it burst on the ground, not on the hero ";
}

// Spent missiles wait under the gun, at most five, and the oldest flies again first.
TEST_F(SkullcrawlerTest, TheGunKeepsAtMostFiveSpares) {
  nubo::BossGun& gun = *Boss().Gun();
  std::vector<nubo::BossMissile*> made;
  for (int i = 0; i < 7; ++i)
    made.push_back(gun.Pooling_Create(Boss().Position(), Boss().GetObject().Parent()));
  for (nubo::BossMissile* missile : made) gun.Pooling_Destroy(*missile);
  arena.Frame();
  EXPECT_EQ(gun.Spares(), 5u);
  EXPECT_EQ(gun.Pooling_Create(Boss().Position(), Boss().GetObject().Parent()), made.front());
  EXPECT_EQ(gun.Spares(), 4u);
}

// A hero who dies as the volley ends does not set the boss charging after him.
TEST_F(SkullcrawlerTest, NoChargeAfterTheFightEnds) {
  for (int i = 0; i < 60 * 20 && Mover().IsAutoMove(); ++i) arena.Frame();
  ASSERT_FALSE(Mover().IsAutoMove());
  for (int i = 0; i < 60 * 10 && arena.Missiles() < 3; ++i) arena.Frame();
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(0);
  arena.Hero()->Set_Over(nubo::OverState::Die);
  for (int i = 0; i < 120; ++i) {
    arena.Frame();
    EXPECT_FALSE(Mover().IsMove()) << "frame " << i;
  }
}

}  // namespace
