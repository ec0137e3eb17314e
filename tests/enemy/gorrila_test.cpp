// The gorilla's own moves in its clearing: the volley of gongs aimed while it turns after the hero,
// the walk back to its pile and the heavy throw, and the rules of its gongs and logs.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "boss_arena.h"
#include "enemy/boss/gorrila/gorrila_chieng_gun.h"
#include "enemy/boss/gorrila/gorrila_control.h"
#include "enemy/boss/gorrila/gorrila_intro.h"
#include "enemy/boss/gorrila/gorrila_nem_do_gun.h"
#include "gameplay/tiled_control.h"

namespace {

using boss_testing::Arena;

template <class T>
std::vector<T*> Live(const Arena& arena) {
  std::vector<T*> all;
  for (const auto& root : arena.engine->Roots()) root->FindAllInChildren(all, false);
  return all;
}

float Heading(const engine::Object& object) { return object.WorldRotation() / nubo::BossMissile::kDegrees; }

struct GorrilaTest : testing::Test {
  GorrilaTest() : arena(boss_testing::BossNamed("Gorrila")) {}
  void SetUp() override {
    ASSERT_NE(arena.Intro(), nullptr);
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
  }
  nubo::GorrilaControl& Boss() { return *static_cast<nubo::GorrilaControl*>(arena.Boss()); }
  nubo::BossMove& Mover() { return *Boss().Mover(); }
  nubo::NuboControl& Hero() { return *arena.Hero(); }
  void Shield() { Hero().GetNuboPropeties()->SetTime_Defend(600); }
  float MapBot() { return Boss().Map()->Tiled()->Rect().y; }

  /// Runs a frame, noting each gong and log that sets off: its heading and the one toward the hero.
  void FrameWatching() {
    arena.Frame();
    for (auto* gong : Live<nubo::GorrilaChiengBullet>(arena)) Note(*gong, gongs);
    for (auto* log : Live<nubo::GorrilaNemDoBullet>(arena)) {
      if (log->IsEnable() && !flying[log]) logX.push_back(Boss().Position().x);
      Note(*log, logs);
    }
  }
  template <class T>
  void Note(T& thing, std::vector<std::pair<float, float>>& into) {
    bool& was = flying[&thing];
    if (thing.IsEnable() && !was) {
      const engine::Vec2 at = thing.Position(), hero = Hero().Position();
      into.push_back({Heading(thing.GetObject()), std::atan2(hero.y - at.y, hero.x - at.x)});
    }
    was = thing.IsEnable();
  }

  Arena arena;
  std::map<const void*, bool> flying;
  std::vector<std::pair<float, float>> gongs, logs;
  std::vector<float> logX;
};

// The entrance lays the pile 1 unit inside the view's far edge, and that is where the gorilla goes
// back to for its heavy throws.
TEST_F(GorrilaTest, ThePileLiesJustInsideTheFarEdge) {
  const auto& intro = static_cast<const nubo::GorrilaIntro&>(*arena.Intro());
  const float edge = intro.BattlePoint() + intro.CamWidth() / 2;
  EXPECT_NEAR(intro.PileX(), edge - nubo::GorrilaIntro::kPileInset, 0.01f);
  EXPECT_FLOAT_EQ(Boss().BattlePoint(), intro.PileX());
}

// With the hero close ahead it stops and aims; a hero who slips behind it is followed round and
// still aimed at. After two gongs it walks back to the pile, and only there hurls a log at him;
// then it patrols on.
TEST_F(GorrilaTest, AimsGongsAfterTheHeroThenHurlsALogFromThePile) {
  Shield();
  for (int i = 0; i < 60 * 20 && Mover().IsAutoMove(); ++i) FrameWatching();
  ASSERT_FALSE(Mover().IsAutoMove()) << "no attack began";
  const float ahead = Boss().DistanceAhead(Hero());
  EXPECT_GT(ahead, 0);
  EXPECT_LT(ahead, 4.01f);
  // He slips behind it while it takes aim: it turns to him.
  const nubo::DirectionState before = Boss().Direction();
  arena.PlaceHero(Boss().Position().x + (before == nubo::DirectionState::Left ? 2.5f : -2.5f));
  arena.Frames(5);
  EXPECT_NE(Boss().Direction(), before);

  for (int i = 0; i < 60 * 20 && !Mover().IsAutoMove(); ++i) FrameWatching();
  ASSERT_TRUE(Mover().IsAutoMove()) << "the patrol never resumed";
  ASSERT_EQ(gongs.size(), 2u);
  for (const auto& [heading, toHero] : gongs) EXPECT_NEAR(std::cos(heading - toHero), 1, 0.01f);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NEAR(std::cos(logs[0].first - logs[0].second), 1, 0.01f);
  EXPECT_NEAR(logX[0], Boss().BattlePoint(), 0.1f) << "it threw before reaching its pile";
}

// A gong flies on through the hero after hurting him, through the ground, and goes back to its gun
// only when it is beyond the room's floor by the gun's margin.
TEST_F(GorrilaTest, AGongPassesThroughTheHeroAndTheGround) {
  nubo::GorrilaChiengGun& gun = *Boss().BossGunChieng();
  Hero().OnItem_Super();
  arena.Frames(90);  // grown, and his grace after the item run out
  Hero().GetNuboPropeties()->SetTime_Defend(0);
  const engine::Vec2 hero = Hero().Position();
  // Down through him into the floor at his feet.
  gun.OnFire({hero.x, hero.y - 3}, Boss().BulletCamLeft(), Boss().BulletCamRight(), MapBot() + 17, MapBot());
  auto gongsNow = Live<nubo::GorrilaChiengBullet>(arena);
  ASSERT_EQ(gongsNow.size(), 1u);
  const engine::Ref<nubo::GorrilaChiengBullet> gong = gongsNow.front();
  gong->GetObject().SetPosition({hero.x, hero.y + 1.2f});  // just above his head, heading down
  gong->LockAt({hero.x, hero.y - 3});
  float lowest = 1e9f;
  for (int i = 0; i < 60 * 10 && gong && gong->IsEnable(); ++i) {
    lowest = std::min(lowest, gong->Position().y);
    arena.Frame();
  }
  EXPECT_TRUE(Hero().IsPlaying());
  EXPECT_TRUE(Hero().IsDefend()) << "the gong did not hurt him";
  ASSERT_TRUE(gong);
  EXPECT_FALSE(gong->GetObject().ActiveInHierarchy()) << "a spent gong waits, inactive, in its gun";
  EXPECT_LT(lowest, MapBot() - 1.9f) << "it stopped before leaving the room's floor";
  EXPECT_EQ(gun.Spares(), 1u);
}

// A log thrown at a hero behind the gorilla flies level, away from him, and leaves by the view's
// side; one thrown at the ground bursts on it.
TEST_F(GorrilaTest, ALogFliesLevelFromAHeroBehindAndBurstsOnTheGround) {
  Shield();
  nubo::GorrilaNemDoGun& gun = *Boss().BossGunNemDo();
  Boss().SetDirection(Hero().Position().x < Boss().Position().x ? nubo::DirectionState::Right
                                                                : nubo::DirectionState::Left);
  gun.OnCreate_Do();
  const engine::Ref<nubo::GorrilaNemDoBullet> log = gun.CurrentBullet();
  ASSERT_TRUE(log);
  gun.OnThow_Aimed(&Hero(), Boss().BulletCamLeft(), Boss().BulletCamRight(), MapBot() + 17);
  EXPECT_EQ(gun.CurrentBullet(), nullptr);
  EXPECT_NEAR(std::sin(Heading(log->GetObject())), 0, 1e-4f);
  const float away = Boss().Direction() == nubo::DirectionState::Right ? 1.f : -1.f;
  EXPECT_NEAR(std::cos(Heading(log->GetObject())), away, 1e-4f);
  ASSERT_TRUE(arena.RunUntil([&] { return !log->IsEnable(); }, 10));
  EXPECT_TRUE(log->Position().x < Boss().BulletCamLeft() || log->Position().x > Boss().BulletCamRight());

  arena.Frames(60);  // its burst ends and it waits in the gun
  gun.OnCreate_Do();
  const engine::Ref<nubo::GorrilaNemDoBullet> down = gun.CurrentBullet();
  ASSERT_TRUE(down);
  const float floor = Hero().Position().y - 0.45f;
  gun.OnThow_Do({down->Position().x + away, floor - 5}, Boss().BulletCamLeft(), Boss().BulletCamRight(),
                MapBot() + 17);
  ASSERT_TRUE(arena.RunUntil([&] { return !down->IsEnable(); }, 10));
  EXPECT_GT(down->Position().y, floor - 0.6f) << "it went through the ground";
}

// A log still in the gorilla's fist when it dies, or when the hero dies, goes back to the gun
// instead of hanging in the air.
TEST_F(GorrilaTest, ALogInTheFistIsPutAwayWhenTheFightEnds) {
  for (const bool bossDies : {true, false}) {
    SCOPED_TRACE(bossDies ? "the boss dies" : "the hero dies");
    Arena fight(boss_testing::BossNamed("Gorrila"));
    ASSERT_TRUE(fight.ReachFight(fight.Intro()->BattlePoint() - fight.Intro()->CamWidth()));
    auto& boss = *static_cast<nubo::GorrilaControl*>(fight.Boss());
    nubo::GorrilaNemDoGun& gun = *boss.BossGunNemDo();
    gun.OnCreate_Do();
    const engine::Ref<nubo::GorrilaNemDoBullet> held = gun.CurrentBullet();
    ASSERT_TRUE(held);
    if (bossDies)
      boss.SetHit(boss.CurrentHealth());
    else
      fight.Hero()->Set_Over(nubo::OverState::Die);
    fight.Frames(2);
    EXPECT_EQ(gun.CurrentBullet(), nullptr);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->GetObject().ActiveInHierarchy());
    EXPECT_EQ(gun.Spares(), 1u);
  }
}

}  // namespace
