// The winter boss's own rules in his arena: the timers of his throws and his spell, the order of
// the throws, where presents fly, the poison pool, the turn before a summon, and what a lost fight
// or an abandoned intro leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "boss_arena.h"
#include "enemy/baby_slow_man/baby_slow_man_control.h"
#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "enemy/boss/evil_santa/evil_santa_gun.h"
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_item.h"
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_poison.h"
#include "enemy/boss/evil_santa/evil_santa_intro.h"
#include "enemy/boss/evil_santa/evil_santa_poison_control.h"
#include "enemy/boss/evil_santa/magic_call_creep_control.h"
#include "engine/render/sprite_renderer.h"

namespace {

using boss_testing::Arena;

template <class T>
std::vector<T*> All(const Arena& arena) {
  std::vector<T*> all;
  for (const auto& root : arena.engine->Roots()) root->FindAllInChildren(all, false);
  return all;
}

struct EvilSantaTest : testing::Test {
  EvilSantaTest() : arena(boss_testing::BossNamed("EvilSanta")) {}
  void SetUp() override { ASSERT_NE(arena.Intro(), nullptr); }
  /// On into the fight from the left; the hero then cannot be hurt for a long while unless he is
  /// to be.
  void Fight(bool shield = true) {
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    if (shield) arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
  }
  nubo::EvilSantaControl& Santa() { return *dynamic_cast<nubo::EvilSantaControl*>(arena.Boss()); }
  nubo::EvilSantaGun& Gun() { return *Santa().SantaGun(); }
  nubo::MagicCallCreepControl& Magic() { return *Santa().BossMagic(); }
  int SnowMen() { return static_cast<int>(All<nubo::BabySlowManControl>(arena).size()); }

  Arena arena;
};

// The first throw comes two seconds into the fight and the first spell five; the throws go
// present, present, flask, and over again, each while he keeps walking.
TEST_F(EvilSantaTest, ThrowsTwoPresentsThenAFlaskOnHisTimer) {
  Fight();
  arena.Frames(110);
  EXPECT_FALSE(Gun().IsActive());
  arena.Frames(15);
  EXPECT_TRUE(Gun().IsActive()) << "the first throw is two seconds in";
  EXPECT_TRUE(Santa().Mover()->IsAutoMove());
  std::vector<int> kinds;  // 1 a present, 2 a flask, as each leaves his hand
  bool heldItem = false, heldFlask = false;
  for (int i = 0; i < 60 * 20 && kinds.size() < 4; ++i) {
    arena.Frame();
    const bool item = Gun().CurrentBulletItem() != nullptr, flask = Gun().CurrentBulletPoison() != nullptr;
    if (heldItem && !item) kinds.push_back(1);
    if (heldFlask && !flask) kinds.push_back(2);
    heldItem = item;
    heldFlask = flask;
  }
  EXPECT_EQ(kinds, (std::vector<int>{1, 1, 2, 1}));
}

// With the hero ahead a present flies at him; with the hero behind it flies level, straight ahead,
// and spins the way it flies. A mega hero is flown through.
TEST_F(EvilSantaTest, PresentsAreAimedAtAHeroAheadAndFlyLevelPastOneBehind) {
  Fight();
  nubo::NuboControl& hero = *arena.Hero();
  ASSERT_TRUE(arena.RunUntil([&] { return Gun().CurrentBulletItem() != nullptr; }, 5));
  Santa().SetDirection(hero.Position().x < Santa().Position().x ? nubo::DirectionState::Left
                                                                : nubo::DirectionState::Right);
  arena.Frame();
  nubo::EvilSantaGunBulletItem* aimed = Gun().CurrentBulletItem();
  ASSERT_NE(aimed, nullptr);
  Gun().OnThow_Item();
  ASSERT_TRUE(aimed->IsEnable());
  const engine::Vec2 from = aimed->Position(), to = hero.Position();
  EXPECT_NEAR(aimed->GetObject().WorldRotation(),
              std::atan2(to.y - from.y, to.x - from.x) * nubo::BossMissile::kDegrees, 1);
  EXPECT_GT(aimed->CurrentAngleVelocity(), 0) << "flying left, it spins counter-clockwise";

  // Behind him now.
  Santa().SetDirection(nubo::DirectionState::Right);
  Gun().OnCreate_Item();
  nubo::EvilSantaGunBulletItem* straight = Gun().CurrentBulletItem();
  ASSERT_NE(straight, nullptr);
  Gun().OnThow_Item();
  EXPECT_NEAR(std::sin(straight->GetObject().WorldRotation() / nubo::BossMissile::kDegrees), 0, 1e-4f);
  EXPECT_LT(straight->CurrentAngleVelocity(), 0);
  const float y = straight->Position().y;
  arena.Frames(20);
  EXPECT_NEAR(straight->Position().y, y, 1e-3f);
  EXPECT_GT(straight->Position().x, from.x);
  ASSERT_TRUE(arena.RunUntil([&] { return !straight->IsEnable(); }, 10));
  EXPECT_GT(straight->Position().x, Santa().BulletCamRight()) << "it left the arena's range";

  // A mega hero in its way.
  hero.OnItem_Mega(10);
  Santa().SetDirection(hero.Position().x < Santa().Position().x ? nubo::DirectionState::Left
                                                                : nubo::DirectionState::Right);
  Gun().OnCreate_Item();
  nubo::EvilSantaGunBulletItem* through = Gun().CurrentBulletItem();
  ASSERT_NE(through, nullptr);
  Gun().OnThow_Item();
  ASSERT_TRUE(arena.RunUntil([&] { return !through->IsEnable(); }, 10));
  EXPECT_TRUE(hero.IsPlaying());
  EXPECT_LT(through->Position().y, hero.Position().y) << "it burst on the ground behind him";
}

// A flask thrown facing right flies forward and breaks into a pool on the floor; the pool spreads
// to its full size, hurts a hero standing in it each time his protection runs out, spares a mega
// hero, and dries up. The pool hurts on its own: here its boss is already beaten.
TEST_F(EvilSantaTest, AFlaskLeavesAPoolThatHurtsWhoStandsInIt) {
  Fight(false);
  Santa().SetDie();
  nubo::NuboControl& hero = *arena.Hero();
  hero.OnItem_Super();
  Santa().SetDirection(nubo::DirectionState::Right);
  Santa().Mover()->SetAutoMove(false);
  const float x = Santa().Position().x;
  engine::Object* made = arena.engine->Assets().Prefabs().Instantiate("prefabs/boss/evil_santa_flask",
                                                                      Santa().GetObject().Parent());
  ASSERT_NE(made, nullptr);
  made->SetPosition({x, Santa().Position().y + 1});
  nubo::EvilSantaGunBulletPoison& flask = *made->Find<nubo::EvilSantaGunBulletPoison>();
  flask.Init();
  flask.Run(Santa());
  ASSERT_TRUE(arena.RunUntil([&] { return !All<nubo::EvilSantaPoisonControl>(arena).empty(); }, 4));
  nubo::EvilSantaPoisonControl& pool = *All<nubo::EvilSantaPoisonControl>(arena).front();
  EXPECT_GT(pool.Position().x, x + 1) << "thrown forward";
  arena.Frames(40);
  EXPECT_NEAR(pool.BoxCollider()->Size().x, 1.5f, 1e-3f);

  // A mega hero stands in it unhurt; once he is not mega he is hurt, and again once his
  // protection is over.
  ASSERT_FALSE(hero.GetNuboPropeties()->IsDefend());
  hero.OnItem_Mega(0.5f);
  arena.PlaceHero(pool.Position().x);
  arena.Frames(20);
  EXPECT_EQ(hero.GetNuboPropeties()->GetBodyState(), nubo::BodyState::Super);
  ASSERT_TRUE(
      arena.RunUntil([&] { return hero.GetNuboPropeties()->GetBodyState() == nubo::BodyState::Mini; }, 1));
  ASSERT_TRUE(arena.RunUntil([&] { return !hero.IsPlaying(); }, 4)) << "hurt again after protection";

  const engine::Ref<nubo::EvilSantaPoisonControl> watched = &pool;
  EXPECT_TRUE(arena.RunUntil([&] { return !watched; }, 6)) << "the pool dries up";
}

// At most three snowmen: with three alive the spell waits and its delay stands still; when one
// goes the delay runs on. A boss too near the left edge turns right to summon, then back.
TEST_F(EvilSantaTest, SummonsUpToThreeSnowmenWithRoomAhead) {
  Fight();
  ASSERT_TRUE(arena.RunUntil([&] { return Santa().IsCallSnowBall(); }, 6));
  EXPECT_FALSE(Gun().IsActive()) << "the spell goes before a throw that is due";
  ASSERT_TRUE(arena.RunUntil([&] { return SnowMen() == 1; }, 3));
  for (int i = 0; i < 2; ++i) {
    const int before = SnowMen();
    ASSERT_TRUE(arena.RunUntil([&] { return SnowMen() > before; }, 10));
  }
  ASSERT_TRUE(arena.RunUntil([&] { return !Magic().IsActive() && !Santa().IsCallSnowBall(); }, 3));
  arena.Frames(60 * 8);
  EXPECT_EQ(SnowMen(), 3);
  EXPECT_TRUE(Magic().IsDelay());
  All<nubo::BabySlowManControl>(arena).front()->SetDie();
  ASSERT_TRUE(arena.RunUntil([&] { return SnowMen() == 2; }, 5));
  ASSERT_TRUE(arena.RunUntil([&] { return Santa().IsCallSnowBall(); }, 6)) << "the delay ran on";

  // Facing left by the arena's left edge when the spell comes.
  ASSERT_TRUE(arena.RunUntil([&] { return !Santa().IsCallSnowBall(); }, 3));
  for (nubo::BabySlowManControl* snowman : All<nubo::BabySlowManControl>(arena))
    snowman->GetObject().Destroy();
  for (int i = 0; i < 60 * 8 && !Santa().IsCallSnowBall(); ++i) {
    Santa().GetObject().SetPosition({Santa().BulletCamLeft() + 1, Santa().GetObject().Position().y});
    Santa().SetDirection(nubo::DirectionState::Left);
    arena.Frame();
  }
  ASSERT_TRUE(Santa().IsCallSnowBall());
  EXPECT_EQ(Santa().Direction(), nubo::DirectionState::Right);
  ASSERT_TRUE(arena.RunUntil([&] { return !Santa().IsCallSnowBall(); }, 3));
  EXPECT_EQ(Santa().Direction(), nubo::DirectionState::Left);
  EXPECT_TRUE(Santa().Mover()->IsAutoMove());
}

// After a lost fight his snowmen are gone and a new fight counts its throws and timers afresh.
TEST_F(EvilSantaTest, ALostFightTakesHisSnowmenAndStartsTheThrowsAfresh) {
  Fight();
  ASSERT_TRUE(arena.RunUntil([&] { return SnowMen() == 1 && Gun().CurrentNumberItem() == 2; }, 12));
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(0);
  arena.Hero()->Set_Over(nubo::OverState::Die);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.ui->overs.empty(); }, 10));
  EXPECT_EQ(SnowMen(), 0);
  EXPECT_EQ(Gun().CurrentBulletItem(), nullptr);
  arena.control->OnNubo_Rescue();
  arena.Frames(10);
  Fight();
  EXPECT_EQ(Gun().CurrentNumberItem(), 0);
  EXPECT_TRUE(Gun().IsDelay());
  EXPECT_TRUE(Magic().IsDelay());
}

// A hero who dies while the chimney is shown leaves neither the chimney nor silence behind.
TEST_F(EvilSantaTest, AnAbandonedIntroPutsTheChimneyAwayAndTheMusicBack) {
  const std::string music = arena.Music();
  auto& intro = *dynamic_cast<nubo::EvilSantaIntro*>(arena.Intro());
  arena.PlaceHero(intro.BattlePoint() - intro.CamWidth());
  ASSERT_TRUE(arena.RunUntil([&] { return intro.IsAction(); }, 2));
  arena.Frames(60);
  ASSERT_TRUE(intro.Funnel()->ActiveSelf());
  arena.Hero()->Set_Over(nubo::OverState::Die);
  arena.Frames(2);
  EXPECT_FALSE(intro.Funnel()->ActiveSelf());
  EXPECT_EQ(arena.Music(), music);
  EXPECT_TRUE(nubo::SoundManager::Instance()->IsMusicPlay());
}

// The wrapping of a present is a look: a dozen presents show more than one paper and leave the
// play's generator where it was.
TEST_F(EvilSantaTest, APresentsPaperVariesWithoutTouchingThePlaysGenerator) {
  engine::Object* gift = arena.engine->Assets().Prefabs().Instantiate("prefabs/boss/evil_santa_gift");
  ASSERT_NE(gift, nullptr);
  auto* item = gift->Find<nubo::EvilSantaGunBulletItem>();
  auto* picture = gift->FindInChildren<engine::SpriteRenderer>(true);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(picture, nullptr);
  engine::Random play = arena.engine->GameRandom();
  std::set<const engine::Sprite*> papers;
  for (int i = 0; i < 12; ++i) {
    item->Init();
    papers.insert(picture->GetSprite());
  }
  EXPECT_GT(papers.size(), 1u);
  EXPECT_EQ(papers.count(nullptr), 0u);
  EXPECT_EQ(arena.engine->GameRandom().Next(), play.Next());
}

}  // namespace
