// The evil snowman's own moves in its arena: the volley of snowballs packed in its mitt and thrown
// at the hero, a volley cut short by a hero behind it, the held ball dropped when the fight ends,
// and the room's top that a snowball may not fly over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boss_arena.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/evil_snowman/evil_snowman_control.h"
#include "enemy/boss/evil_snowman/evil_snowman_gun.h"
#include "gameplay/tiled_control.h"

namespace {

using boss_testing::Arena;

/// Seconds between two throws of the shipped snowman (its `delayFire`).
constexpr float kShippedDelayFire = 0.5f;
constexpr float kFrame = 1.0f / 60;

struct EvilSnowmanTest : testing::Test {
  EvilSnowmanTest() : arena(boss_testing::BossNamed("EvilSnowman")) {}
  void SetUp() override {
    ASSERT_NE(arena.Intro(), nullptr);
    ASSERT_TRUE(arena.ReachFight(arena.Intro()->BattlePoint() - arena.Intro()->CamWidth()));
    arena.Hero()->GetNuboPropeties()->SetTime_Defend(600);  // only the boss's rules are watched
    ASSERT_NE(Snowman(), nullptr);
    ASSERT_NE(Gun(), nullptr);
  }
  nubo::EvilSnowmanControl* Snowman() { return dynamic_cast<nubo::EvilSnowmanControl*>(arena.Boss()); }
  nubo::EvilSnowmanGun* Gun() { return Snowman()->SnowmanGun(); }
  nubo::BossMove& Mover() { return *arena.Boss()->Mover(); }

  /// What one volley did, from the moment the patrol stopped until it resumed.
  struct Volley {
    int throws = 0;
    std::vector<std::pair<float, float>> headings;  // the ball's heading and the one toward the hero
    float lastThrow = 0, resumed = 0;               // seconds since the volley began
    float worstHold = 0;                            // farthest a held ball strayed from the mitt
  };
  /// Runs one volley; `onHeld` is called once, when the first ball sits in the mitt.
  template <class F>
  Volley RunVolley(F onHeld) {
    Volley volley;
    for (int i = 0; i < 60 * 20 && Mover().IsAutoMove(); ++i) arena.Frame();
    EXPECT_FALSE(Mover().IsAutoMove()) << "no volley began";
    float t = 0;
    bool called = false;
    engine::Ref<nubo::BossMissile> held;
    for (int i = 0; i < 60 * 15 && !Mover().IsAutoMove(); ++i) {
      arena.Frame();
      t += kFrame;
      nubo::BossMissile* now = Gun()->CurrentBullet();
      if (now) {
        const engine::Vec2 d = now->Position() - arena.Boss()->Skin()->FirePoint();
        volley.worstHold = std::max(volley.worstHold, std::hypot(d.x, d.y));
        if (!called) {
          called = true;
          onHeld();
        }
      }
      if (held && !now) {  // thrown this frame
        ++volley.throws;
        volley.lastThrow = t;
        const engine::Vec2 at = held->Position(), hero = arena.Hero()->Position();
        volley.headings.push_back({held->GetObject().WorldRotation(),
                                   std::atan2(hero.y - at.y, hero.x - at.x) * nubo::BossMissile::kDegrees});
        EXPECT_TRUE(held->IsEnable());
      }
      held = now;
    }
    EXPECT_TRUE(Mover().IsAutoMove()) << "the patrol never resumed";
    volley.resumed = t;
    return volley;
  }

  Arena arena;
};

// With the hero close ahead it stops, packs three balls one after another, each carried in its
// mitt and thrown at him; the pause after the last throw comes before it walks on.
TEST_F(EvilSnowmanTest, ThrowsAVolleyOfSnowballsAtTheHero) {
  const Volley volley = RunVolley([] {});
  ASSERT_EQ(volley.throws, 3);
  for (const auto& [heading, toHero] : volley.headings) EXPECT_NEAR(heading, toHero, 3);
  EXPECT_LT(volley.worstHold, 0.05f) << "a held ball is carried at the mitt";
  EXPECT_GT(volley.resumed - volley.lastThrow, kShippedDelayFire);
  EXPECT_TRUE(Mover().IsMove()) << "it walks on at once";
}

// A hero who gets behind the snowman while it packs a ball gets that ball thrown straight ahead,
// and then the volley ends: the snowman walks on without the pause it takes between throws.
TEST_F(EvilSnowmanTest, AHeroBehindEndsTheVolleyAfterTheCurrentThrow) {
  const Volley full = RunVolley([] {});
  ASSERT_EQ(full.throws, 3);
  const float fullTail = full.resumed - full.lastThrow;

  // The next leg's volley, with the hero slipping behind as the first ball is made.
  const Volley cut = RunVolley([&] {
    const float x = arena.Boss()->Position().x;
    const bool facesRight = arena.Boss()->Direction() == nubo::DirectionState::Right;
    arena.PlaceHero(facesRight ? x - 2.5f : x + 2.5f);
  });
  ASSERT_EQ(cut.throws, 1);
  EXPECT_NEAR(std::sin(cut.headings.front().first / nubo::BossMissile::kDegrees), 0, 1e-4f)
      << "thrown straight ahead";
  EXPECT_NEAR(fullTail - (cut.resumed - cut.lastThrow), kShippedDelayFire, 2.5f * kFrame);
}

/// What ends a fight with a ball in the snowman's mitt.
struct Ending {
  const char* name;
  void (*end)(Arena&);
};

class EvilSnowmanEndTest : public EvilSnowmanTest, public testing::WithParamInterface<Ending> {};

// A ball held when the hero dies or the snowman is beaten goes back to the gun unthrown, at once.
TEST_P(EvilSnowmanEndTest, TheHeldBallGoesBackToTheGun) {
  ASSERT_TRUE(arena.RunUntil([&] { return Gun()->CurrentBullet() != nullptr; }, 20));
  const std::size_t spares = Gun()->Spares();
  GetParam().end(arena);
  arena.Frame();
  EXPECT_EQ(Gun()->CurrentBullet(), nullptr);
  EXPECT_EQ(Gun()->Spares(), spares + 1);
  arena.Frames(60 * 6);
  EXPECT_EQ(arena.Missiles(), 0) << "no ball was made or thrown after the fight";
}

const Ending kEndings[] = {
    {"HeroDies",
     [](Arena& arena) {
       arena.Hero()->GetNuboPropeties()->SetTime_Defend(0);
       arena.Hero()->Set_Over(nubo::OverState::Die);
     }},
    {"SnowmanBeaten", [](Arena& arena) { arena.Boss()->SetHit(arena.Boss()->CurrentHealth()); }},
};

INSTANTIATE_TEST_SUITE_P(Endings, EvilSnowmanEndTest, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& param) { return param.param.name; });

// The mitt holds one ball at a time and a throw without one does nothing; a ball thrown up is
// removed as soon as it rises over the room's top (at least ten units above the room's bottom),
// well inside the arena's sides.
TEST_F(EvilSnowmanTest, OneBallAtATimeAndNoneOverTheRoomsTop) {
  nubo::EvilSnowmanGun& gun = *Gun();
  gun.SetDestroyBullet();
  gun.OnThow_SnowBall(Snowman()->BulletCamLeft(), Snowman()->BulletCamRight(), Snowman()->MapTop());
  arena.Frame();
  EXPECT_EQ(gun.CurrentBullet(), nullptr);

  gun.OnCreate_SnowBall();
  nubo::BossMissile* ball = gun.CurrentBullet();
  ASSERT_NE(ball, nullptr);
  gun.OnCreate_SnowBall();
  EXPECT_EQ(gun.CurrentBullet(), ball);

  const engine::Rect room = arena.Boss()->Map()->Tiled()->Rect();
  const float top = Snowman()->MapTop();
  EXPECT_FLOAT_EQ(top, room.y + std::max(nubo::EvilSnowmanControl::kMinRoomHeight, room.h));
  const engine::Ref<nubo::BossMissile> watched = ball;
  gun.OnThow_SnowBall(ball->Position() + engine::Vec2{0.01f, 50}, Snowman()->BulletCamLeft(),
                      Snowman()->BulletCamRight(), top);
  EXPECT_EQ(gun.CurrentBullet(), nullptr);
  ASSERT_TRUE(arena.RunUntil([&] { return !watched || !watched->IsEnable(); }, 10));
  ASSERT_TRUE(watched);
  EXPECT_GT(watched->Position().y, top);
  EXPECT_LT(watched->Position().y, top + 0.5f);
}

}  // namespace
