#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

/// A stream of sparks from a launch with this seed, after `frames` frames.
std::vector<ParticleSystem::Particle> Sparks(std::uint64_t seed, int frames) {
  EngineConfig cfg;
  cfg.graphics = false;
  cfg.audio = false;
  cfg.seed = seed;
  Engine engine(cfg, RegisterEngineComponents);
  Object& o = engine.CreateObject("Sparks");
  auto& ps = o.Add<ParticleSystem>();
  ps.Emit(3);
  for (int i = 0; i < frames; ++i) engine.RunFrame(false);
  return ps.Particles();
}

bool Same(const std::vector<ParticleSystem::Particle>& a, const std::vector<ParticleSystem::Particle>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i].position == b[i].position) || a[i].lifetime != b[i].lifetime) return false;
  return true;
}

TEST(RenderParticles, TheSameSeedGivesTheSameParticles) {
  const auto first = Sparks(7, 30);
  ASSERT_GT(first.size(), 3u);
  EXPECT_TRUE(Same(first, Sparks(7, 30)));
  EXPECT_FALSE(Same(first, Sparks(8, 30)));
}

TEST(RenderParticles, GameRandomnessIsUntouched) {
  EngineConfig cfg;
  cfg.graphics = false;
  cfg.audio = false;
  Engine engine(cfg, RegisterEngineComponents);
  const std::uint32_t expected = Random(cfg.seed).Next();
  engine.CreateObject("Sparks").Add<ParticleSystem>().Emit(50);
  for (int i = 0; i < 10; ++i) engine.RunFrame(false);
  EXPECT_EQ(engine.GameRandom().Next(), expected);
}

class RenderEffects : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(false);
  }
  /// A particle system from a prefab's values; it plays on waking.
  ParticleSystem& Make(const std::string& values, const char* scale = "[1, 1]") {
    std::string error;
    Object* o = testing::FromPrefab(
        *engine, fmt::format("scale: {}\ncomponents:\n  ParticleSystem: {{{}}}\n", scale, values), &error);
    EXPECT_NE(o, nullptr) << error;
    return *o->Find<ParticleSystem>();
  }
  std::unique_ptr<Engine> engine = testing::MakeRenderEngine(false);
};

TEST_F(RenderEffects, AOneShotBurstLivesItsLifetimeAndThenStopsPlaying) {
  auto& ps = Make("burst: 12, rate: 0, loop: false, duration: 0.2, lifetime: [0.5, 0.5]");
  EXPECT_EQ(ps.ParticleCount(), 12u);
  Frames(13);
  EXPECT_FALSE(ps.IsEmitting());  // its 0.2 s are over
  EXPECT_TRUE(ps.IsPlaying());    // but the sparks still fly
  Frames(15);                     // 28 frames: still alive
  EXPECT_EQ(ps.ParticleCount(), 12u);
  Frames(3);  // past 30 frames, half a second
  EXPECT_FALSE(ps.IsPlaying());

  ps.Play();
  EXPECT_EQ(ps.ParticleCount(), 12u);
  ps.GetObject().SetActive(false);  // back to its pool: it wakes up empty
  EXPECT_EQ(ps.ParticleCount(), 0u);
  EXPECT_FALSE(ps.IsPlaying());
}

// Play waits on effects (a shot's blast before it returns to its pool): whatever lives the
// particles drew, a burst plays for its longest possible life, to the frame.
TEST_F(RenderEffects, ABurstOfDrawnLivesPlaysForItsLongestWhateverTheSeed) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    engine->CosmeticRandom().Seed(seed);
    auto& ps = Make("burst: 3, rate: 0, loop: false, duration: 0.1, lifetime: [0.1, 0.5]");
    int frames = 0;
    while (ps.IsPlaying() && frames < 60) Frames(1), ++frames;
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(ps.ParticleCount(), 0u);
  }
  auto& ps = Make("burst: 3, rate: 0, loop: false, duration: 0.1, lifetime: [0.1, 0.5]");
  Frames(3);
  ps.Stop(true);
  EXPECT_FALSE(ps.IsPlaying()) << "cleared, it is over at once";
}

TEST_F(RenderEffects, ALoopingStreamEmitsItsRateAndABurstEachCycle) {
  auto& ps = Make("burst: 5, rate: 30, duration: 1, maxParticles: 1000, lifetime: [10, 10]");
  Frames(30);
  EXPECT_NEAR(static_cast<double>(ps.ParticleCount()), 5 + 15, 1);
  Frames(30);  // a cycle ends: its burst comes again
  EXPECT_NEAR(static_cast<double>(ps.ParticleCount()), 5 + 30 + 5, 1);
  ps.Stop();
  Frames(30);
  EXPECT_NEAR(static_cast<double>(ps.ParticleCount()), 40, 1);
  EXPECT_TRUE(ps.IsPlaying());
  ps.Stop(true);
  EXPECT_FALSE(ps.IsPlaying());

  auto& capped = Make("burst: 50, maxParticles: 8");
  EXPECT_EQ(capped.ParticleCount(), 8u);
}

TEST_F(RenderEffects, ParticlesFlyTheirWayFallAndFreezeWithGameTime) {
  const char* values =
      "burst: 1, rate: 0, direction: 0, spread: 0, speed: [2, 2], gravity: [0, -10], lifetime: [5, 5]";
  auto& right = Make(values);
  auto& left = Make(values, "[-1, 1]");  // facing left
  Frames(30);
  const auto& r = right.Particles().at(0);
  EXPECT_NEAR(r.velocity.x, 2, 1e-4f);
  EXPECT_NEAR(r.velocity.y, -5, 1e-3f);
  EXPECT_NEAR(r.position.x, 1, 1e-3f);
  EXPECT_NEAR(left.Particles().at(0).velocity.x, -2, 1e-4f);
  EXPECT_NEAR(left.Particles().at(0).position.x, -1, 1e-3f);

  engine->SetTimeScale(0);  // the pause screen
  const Vec2 held = r.position;
  Frames(10);
  EXPECT_EQ(right.Particles().at(0).position, held);
  EXPECT_NEAR(right.Particles().at(0).age, 0.5f, 1e-4f);
}

TEST_F(RenderEffects, TrailsFollowAgeOutAndClear) {
  Object& o = engine->CreateObject("Kunai");
  auto& trail = o.Add<TrailRenderer>();
  trail.SetTime(0.25f);  // 15 frames
  for (int i = 0; i < 10; ++i) {
    o.SetPosition({static_cast<float>(i) * 0.1f, 0});
    engine->RunFrame(false);
  }
  EXPECT_EQ(trail.PointCount(), 10u);
  DrawList strip;
  trail.Emit(strip);
  EXPECT_EQ(strip.Indices().size(), 9u * 6);
  // The head is full width and opaque; the tail narrows and fades.
  const auto& v = strip.Vertices();
  EXPECT_NEAR(Vec2::Distance(v[v.size() - 1].position, v[v.size() - 2].position), 0.2f, 1e-5f);
  EXPECT_LT(Vec2::Distance(v[0].position, v[1].position), 0.1f);
  EXPECT_LT(v[0].color.a, v.back().color.a);
  EXPECT_GT(trail.Bounds().w, 0.9f);

  // Standing still adds nothing; the old points age out.
  for (int i = 0; i < 20; ++i) engine->RunFrame(false);
  EXPECT_EQ(trail.PointCount(), 1u);

  trail.SetEmitting(false);
  o.SetPosition({5, 0});
  for (int i = 0; i < 20; ++i) engine->RunFrame(false);
  EXPECT_EQ(trail.PointCount(), 0u);
  trail.SetEmitting(true);
  engine->RunFrame(false);
  o.SetPosition({6, 0});
  engine->RunFrame(false);
  EXPECT_EQ(trail.PointCount(), 2u);
  trail.Clear();  // a bullet taken from the pool starts clean, with no streak from its last flight
  EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
}  // namespace engine
