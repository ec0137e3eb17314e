// The volcano golem in its arena: the reveal entrance step by step, the volleys of two throws, and
// the fireballs that roll and bounce.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "boss_arena.h"
#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/vocalno_golem/vocalno_golem_bullet.h"
#include "enemy/boss/vocalno_golem/vocalno_golem_control.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/rigidbody.h"

namespace {

using boss_testing::Arena;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60;

engine::Skeleton& SkeletonOf(nubo::BossControl& boss) { return *boss.Skin()->SkeAnim(); }
std::string BodyAnimation(nubo::BossControl& boss) { return SkeletonOf(boss).Current(0).Name(); }

/// What the intro shows, frame by frame.
struct Sample {
  float t;
  float bossX, cameraX, heroX;
  std::string animation;
  bool input;
};

class GolemRevealTest : public testing::TestWithParam<bool> {};

// The story of the reveal in its order and its waits: the sleeping heap, the camera on the golem
// outside the arena on the side away from the hero, its waking and roar, the camera back on the
// hero, his walk, the glide to the arena, the golem's walk and its last roar. The patrol then turns
// half a unit nearer the edge than the golem's stop.
TEST_P(GolemRevealTest, TellsTheStoryInOrder) {
  const bool fromLeft = GetParam();
  Arena arena(boss_testing::BossNamed("VocalnoGolem"));
  ASSERT_NE(arena.Intro(), nullptr);
  nubo::BossIntro& intro = *arena.Intro();
  nubo::BossControl& boss = *arena.Boss();
  engine::Skeleton& skeleton = SkeletonOf(boss);
  const float bp = intro.BattlePoint(), w = intro.CamWidth() / 2, space = 2;
  const float home = boss.Position().x;
  const float introLength = skeleton.AnimationLength("intro"), roar = skeleton.AnimationLength("grrr");
  ASSERT_GT(introLength, 0);
  ASSERT_GT(roar, 0);

  arena.PlaceHero(fromLeft ? bp - intro.CamWidth() : bp + w - intro.NuboPoint_BattleZone() + 1);
  ASSERT_TRUE(arena.RunUntil([&] { return intro.IsAction(); }, 1));
  const float heroStart = arena.Hero()->Position().x;
  std::vector<Sample> trace;
  for (float t = kFrame; !boss.IsEnable() && t < 30; t += kFrame) {
    arena.Frame();
    trace.push_back({t, boss.Position().x, arena.CameraX(), arena.Hero()->Position().x, BodyAnimation(boss),
                     arena.Hero()->IsEnableInput()});
  }
  ASSERT_TRUE(boss.IsEnable());
  auto first = [&](auto holds) -> const Sample* {
    for (const Sample& s : trace)
      if (holds(s)) return &s;
    return nullptr;
  };

  // Asleep where it was placed for half a second, then shown beyond the far edge of the view.
  const float reveal = fromLeft ? bp + w + space : bp - w - space;
  const Sample* shown = first([&](const Sample& s) { return s.bossX != home; });
  ASSERT_NE(shown, nullptr);
  EXPECT_NEAR(shown->t, 0.5f, 1.5f * kFrame);
  EXPECT_EQ(trace.front().animation, "intro-idle");
  EXPECT_NEAR(shown->bossX, reveal, 1e-3f);
  EXPECT_NEAR(shown->cameraX, reveal, 1e-3f);

  // The camera rests on it through the wait, the waking, the roar (which shakes it a little) and
  // the idle, then jumps back.
  const float back = 0.5f + 1 + introLength + 0.5f + roar + 0.5f;
  const Sample* onHero =
      first([&](const Sample& s) { return s.t > shown->t && std::abs(s.cameraX - reveal) > 1; });
  ASSERT_NE(onHero, nullptr);
  EXPECT_NEAR(onHero->t, back, 1.5f * kFrame);
  EXPECT_NEAR(onHero->cameraX, heroStart, 0.05f);
  const Sample* waking = first([&](const Sample& s) { return s.animation == "intro"; });
  ASSERT_NE(waking, nullptr);
  EXPECT_NEAR(waking->t, 1.5f, 1.5f * kFrame);

  // Half a second later the hero walks to his mark; the golem stands meanwhile.
  const float heroMark =
      fromLeft ? bp - w + intro.NuboPoint_BattleZone() : bp + w - intro.NuboPoint_BattleZone();
  const Sample* walks = first([&](const Sample& s) { return std::abs(s.heroX - heroStart) > 0.02f; });
  ASSERT_NE(walks, nullptr);
  EXPECT_NEAR(walks->t, back + 0.5f, 4 * kFrame);
  const Sample* arrived =
      first([&](const Sample& s) { return fromLeft ? s.heroX >= heroMark : s.heroX <= heroMark; });
  ASSERT_NE(arrived, nullptr);
  const Sample* bossWalks =
      first([&](const Sample& s) { return s.t > shown->t && std::abs(s.bossX - reveal) > 1e-3f; });
  ASSERT_NE(bossWalks, nullptr);
  EXPECT_NEAR(bossWalks->t, arrived->t + 1.5f, 3 * kFrame);
  EXPECT_NEAR(bossWalks->cameraX, bp, 0.05f) << "the camera glided to the arena";

  // It walks to its mark, roars, and the fight begins with the hero's input back.
  const float bossMark =
      fromLeft ? bp + w - intro.BossPoint_BattleZone() : bp - w + intro.BossPoint_BattleZone();
  const Sample* stops = first([&](const Sample& s) {
    return s.t > bossWalks->t && (fromLeft ? s.bossX <= bossMark : s.bossX >= bossMark);
  });
  ASSERT_NE(stops, nullptr);
  EXPECT_NEAR(trace.back().t, stops->t + roar, 3 * kFrame);
  for (std::size_t i = 0; i + 1 < trace.size(); ++i)
    EXPECT_FALSE(trace[i].input) << "input at " << trace[i].t;
  EXPECT_TRUE(arena.Hero()->IsEnableInput());

  // With the hero behind it, the golem walks to the limit it faces and turns there.
  arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);
  arena.PlaceHero(fromLeft ? bp + w - 0.3f : bp - w + 0.3f);
  const nubo::DirectionState facing = boss.Direction();
  ASSERT_TRUE(arena.RunUntil([&] { return boss.Direction() != facing; }, 20));
  const float limit =
      fromLeft ? bp - w + intro.BossPoint_BattleZone() - 0.5f : bp + w - intro.BossPoint_BattleZone() + 0.5f;
  EXPECT_NEAR(boss.Position().x, limit, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Sides, GolemRevealTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("FromLeft") : std::string("FromRight");
                         });

struct GolemTest : testing::Test {
  GolemTest() : arena(boss_testing::BossNamed("VocalnoGolem")) {}
  void SetUp() override {
    ASSERT_NE(arena.Intro(), nullptr);
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    if (shield) arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);  // only the golem's rules are watched
  }
  nubo::BossControl& Boss() { return *arena.Boss(); }
  nubo::BossMove& Mover() { return *Boss().Mover(); }
  std::vector<nubo::VocalnoGolemBullet*> Fireballs() {
    std::vector<nubo::VocalnoGolemBullet*> all;
    for (const auto& root : arena.engine->Roots()) root->FindAllInChildren(all, false);
    return all;
  }
  /// Runs a frame, noting each fireball that sets off with the golem's facing, and its speed once it
  /// has rolled a frame.
  void FrameCounting() {
    arena.Frame();
    for (auto& [ball, launch] : unread) launches[launch].first = ball ? ball->Rigi()->Velocity().x : 0;
    unread.clear();
    for (nubo::VocalnoGolemBullet* ball : Fireballs()) {
      bool& was = rolling[ball];
      if (ball->IsEnable() && !was) {
        unread.push_back({ball, launches.size()});
        launches.push_back({0, Boss().Direction() == nubo::DirectionState::Right});
      }
      was = ball->IsEnable();
    }
  }
  /// The one fireball that rolls now.
  nubo::VocalnoGolemBullet* Rolling() {
    for (nubo::VocalnoGolemBullet* ball : Fireballs())
      if (ball->IsEnable()) return ball;
    return nullptr;
  }

  Arena arena;
  bool shield = true;
  std::map<nubo::VocalnoGolemBullet*, bool> rolling;
  std::vector<std::pair<float, bool>> launches;  // horizontal speed, facing right
  std::vector<std::pair<engine::Ref<nubo::VocalnoGolemBullet>, std::size_t>> unread;
};

// With the hero close ahead the golem stands and throws two volleys of two, each throw sped up by
// half and followed by the idle; after the last one it walks on at once.
TEST_F(GolemTest, ThrowsTwoVolleysOfTwoAtOneAndAHalfSpeed) {
  for (int i = 0; i < 60 * 20 && Mover().IsAutoMove(); ++i) FrameCounting();
  ASSERT_FALSE(Mover().IsAutoMove()) << "no attack began";
  const float ahead = Boss().DistanceAhead(*arena.Hero());
  EXPECT_GT(ahead, 0);
  EXPECT_LT(ahead, 4.01f);
  engine::Skeleton& skeleton = SkeletonOf(Boss());
  std::vector<std::string> shown;
  float took = 0;
  for (; took < 20 && !Mover().IsAutoMove(); took += kFrame) {
    const std::string animation = BodyAnimation(Boss());
    if (shown.empty() || shown.back() != animation) shown.push_back(animation);
    const bool throwing = animation == "attack3" || animation == "attack2";
    EXPECT_FLOAT_EQ(skeleton.TimeScale(), throwing ? nubo::VocalnoGolemControl::kThrowSpeed : 1) << animation;
    FrameCounting();
  }
  ASSERT_TRUE(Mover().IsAutoMove()) << "the patrol never resumed";
  EXPECT_TRUE(Mover().IsMove());
  const std::vector<std::string> expected{"attack3", "idle", "attack2", "idle", "attack3", "idle", "attack2"};
  EXPECT_EQ(shown, expected);
  const float throws = skeleton.AnimationLength("attack3") + skeleton.AnimationLength("attack2");
  EXPECT_NEAR(took, 2 * (throws + nubo::VocalnoGolemControl::kBetweenThrows) + 0.8f, 3 * kFrame);
  ASSERT_EQ(launches.size(), 4u);
  for (const auto& [speed, right] : launches) EXPECT_GT(right ? speed : -speed, 0) << "along its facing";
}

// A fireball falls from the fist, bounces on the floor again and again, rolls ever faster through a
// mega hero, and bursts once it is two units beyond the view it was thrown in; then it waits under
// the gun.
TEST_F(GolemTest, AFireballBouncesAndRollsOutOfTheArena) {
  nubo::NuboControl& hero = *arena.Hero();
  hero.OnItem_Mega(10);
  Boss().FaceTowards(hero.Position().x);
  nubo::BossGun& gun = *Boss().Gun();
  gun.OnFire(Boss().BulletCamLeft(), Boss().BulletCamRight());
  const engine::Ref<nubo::VocalnoGolemBullet> ball = Rolling();
  ASSERT_TRUE(ball);
  const float sign = Boss().Direction() == nubo::DirectionState::Right ? 1.0f : -1.0f;
  int bounces = 0;
  float lastVy = 0, lastSpeed = 0, floor = 1e9f, apex = -1e9f;
  while (ball && ball->IsEnable() && bounces < 100) {
    arena.Frame();
    if (!ball || !ball->IsEnable()) break;
    const Vec2 v = ball->Rigi()->Velocity();
    EXPECT_GT(sign * v.x, lastSpeed) << "it speeds up without a cap";
    lastSpeed = sign * v.x;
    if (lastVy < 0 && v.y > 0) {
      ++bounces;
      floor = std::min(floor, ball->Position().y);
    }
    if (bounces >= 1) apex = std::max(apex, ball->Position().y);
    lastVy = v.y;
  }
  ASSERT_TRUE(ball);
  EXPECT_FALSE(ball->IsEnable());
  EXPECT_GE(bounces, 3);
  // The rise of a bounce is the impulse's: v² / 2g on a body of mass 1.
  const float rise = gun.Bounciness() * gun.Bounciness() / (2 * 9.81f);
  EXPECT_NEAR(apex - floor, rise, 0.25f * rise);
  const float edge = sign > 0 ? Boss().BulletCamRight() + 2 : Boss().BulletCamLeft() - 2;
  EXPECT_NEAR(ball->Position().x, edge, lastSpeed * 2 * kFrame);
  EXPECT_TRUE(hero.IsPlaying());
  ASSERT_TRUE(arena.RunUntil([&] { return gun.Spares() == 1; }, 3));
  EXPECT_FALSE(ball->GetObject().ActiveSelf());
}

// A creep in a fireball's way takes its damage in the golem's name and the fireball bursts on it;
// the golem's own body never stops one.
TEST_F(GolemTest, AFireballBurnsACreepInItsWay) {
  nubo::BossControl& boss = Boss();
  engine::Object* placed =
      arena.engine->Assets().Prefabs().Instantiate("prefabs/creep/crab", boss.GetObject().Parent());
  ASSERT_NE(placed, nullptr);
  const float between = (boss.Position().x + arena.Hero()->Position().x) / 2;
  placed->SetPosition({between, boss.Position().y});
  nubo::EnemyControl& crab = *placed->Find<nubo::EnemyControl>();
  crab.Init(*boss.Map());
  arena.Frames(2);
  boss.FaceTowards(between);
  boss.Gun()->OnFire(boss.BulletCamLeft(), boss.BulletCamRight());
  const engine::Ref<nubo::VocalnoGolemBullet> ball = Rolling();
  ASSERT_TRUE(ball);
  ASSERT_TRUE(arena.RunUntil([&] { return !ball || !ball->IsEnable(); }, 5));
  EXPECT_TRUE(crab.IsDie());
  ASSERT_TRUE(ball);
  EXPECT_NEAR(ball->Position().x, crab.Position().x, 0.8f);
  EXPECT_FALSE(boss.IsDie());
}

/// The same, with the hero left as he comes: small and unprotected.
struct GolemUnshieldedTest : GolemTest {
  GolemUnshieldedTest() { shield = false; }
};

// A small hero in a fireball's way is burnt, and the fireball bursts on him.
TEST_F(GolemUnshieldedTest, AFireballBurnsASmallHero) {
  nubo::NuboControl& hero = *arena.Hero();
  ASSERT_EQ(hero.GetNuboPropeties()->GetBodyState(), nubo::BodyState::Mini);
  Boss().FaceTowards(hero.Position().x);
  Boss().Gun()->OnFire(Boss().BulletCamLeft(), Boss().BulletCamRight());
  const engine::Ref<nubo::VocalnoGolemBullet> ball = Rolling();
  ASSERT_TRUE(ball);
  ASSERT_TRUE(arena.RunUntil([&] { return !ball || !ball->IsEnable(); }, 5));
  EXPECT_TRUE(hero.IsDie());
  ASSERT_TRUE(ball);
  EXPECT_NEAR(ball->Position().x, hero.Position().x, 0.6f);
}

// Every fireball of an attack can be jumped: a small hero who hops as each one comes near
// outlives the whole attack, and the fireballs roll on under him.
TEST_F(GolemUnshieldedTest, ASmallHeroJumpsEveryFireball) {
  nubo::NuboControl& hero = *arena.Hero();
  nubo::INuboMove& move = *hero.NuboMove();
  int jumps = 0;
  for (int i = 0; i < 60 * 40 && (launches.size() < 4 || Rolling()) && hero.IsPlaying(); ++i) {
    FrameCounting();
    const nubo::VocalnoGolemBullet* ball = Rolling();
    if (!ball || move.Jumping() != nubo::JumpState::None) continue;
    const float gap = (hero.Position().x - ball->Position().x) * (ball->Rigi()->Velocity().x > 0 ? 1 : -1);
    if (gap > 0 && gap < 1.4f) {
      move.OnInput_Jump();
      ++jumps;
    }
  }
  EXPECT_EQ(launches.size(), 4u);
  EXPECT_TRUE(hero.IsPlaying()) << "burnt after " << jumps << " jumps";
  EXPECT_GE(jumps, 4);
}

/// What ends a fight in the middle of a volley.
struct Ending {
  const char* name;
  void (*end)(GolemTest&);
  const char* animation;  // what the golem shows after
};

class GolemVolleyEndTest : public GolemTest, public testing::WithParamInterface<Ending> {};

// A golem killed, or a hero lost, between the two throws of a volley: no second throw, the
// playback back to normal speed, and no patrol.
TEST_P(GolemVolleyEndTest, NoThrowAfterTheFightEnds) {
  for (int i = 0; i < 60 * 20 && launches.empty(); ++i) FrameCounting();
  ASSERT_EQ(launches.size(), 1u) << "the first throw never let go";
  GetParam().end(*this);
  for (int i = 0; i < 60 * 4; ++i) FrameCounting();
  EXPECT_EQ(launches.size(), 1u);
  EXPECT_FLOAT_EQ(SkeletonOf(Boss()).TimeScale(), 1);
  EXPECT_FALSE(Mover().IsAutoMove());
  EXPECT_EQ(BodyAnimation(Boss()), GetParam().animation);
}

const Ending kEndings[] = {
    {"BossDies", [](GolemTest& test) { test.Boss().SetHit(test.Boss().CurrentHealth()); }, "die"},
    {"HeroDies", [](GolemTest& test) { test.arena.Hero()->Set_Over(nubo::OverState::Die); }, "happy"},
};

INSTANTIATE_TEST_SUITE_P(Endings, GolemVolleyEndTest, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& param) { return param.param.name; });

}  // namespace
