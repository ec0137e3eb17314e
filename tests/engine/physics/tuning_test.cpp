// The numbers the levels are built around, and the same inputs giving the same world.
#include <gtest/gtest.h>

#include "engine/physics/physics_scene.h"

namespace physics_test {
namespace {

TEST(PhysicsTuning, JumpStompAndStrokeRiseAsTheLevelsExpect) {
  struct Case {
    const char* name;
    float mass, gravityScale, impulse;
    float tiles;  // rise of the feet
    int frames;   // from the push until standing again
  };
  const Case cases[] = {
      {"jump", kHeroMass, kHeroGravity, kJumpImpulse, 4.6f, 44},
      {"stomp bounce", kHeroMass, kHeroGravity, 450, 1.1f, 22},
      {"swim stroke", 40, 0.5f, 150, 2.0f, 92},
  };
  for (const Case& c : cases) {
    Scene s;
    s.Floor(-3, 10);
    Rigidbody& rb = s.Runner({0, 0.01f});
    rb.SetMass(c.mass);
    rb.SetGravityScale(c.gravityScale);
    s.Frames(10);
    const float ground = Feet(rb);
    rb.AddImpulse({0, c.impulse});
    float apex = ground;
    int frames = 0;
    do {
      s.Frame();
      ++frames;
      apex = std::max(apex, Feet(rb));
    } while (rb.Velocity().y != 0 && frames < 300);
    EXPECT_NEAR((apex - ground) / kTile, c.tiles, 0.1f) << c.name;  // tenths of a tile, as levels are drawn
    EXPECT_NEAR(frames, c.frames, 1) << c.name;
  }
}

/// How many frames of a run toward a gap of `tiles` a jump may start in and still land beyond it.
int TakeOffFrames(int tiles, float phase) {
  int frames = 0;
  for (int k = 40; k < 75; ++k) {
    Scene s;
    s.Floor(-6, 10);
    const float edge = -6 + 10 * kTile;
    const float far = edge + tiles * kTile;
    s.Floor(far, 6);
    Rigidbody& rb = s.Runner({edge - 4 + phase, 0.01f});
    s.Frames(5);
    bool jumped = false;
    for (int f = 0; f < 140; ++f) {
      const bool past = rb.GetObject().Position().x > far + 1;
      rb.SetVelocity({past ? 0.f : kRunSpeed, rb.Velocity().y});
      if (f == k && rb.Velocity().y == 0) {
        rb.AddImpulse({0, kJumpImpulse});
        jumped = true;
      }
      s.Frame();
    }
    if (jumped && Feet(rb) > -0.05f && rb.GetObject().Position().x > far) ++frames;
  }
  return frames;
}

TEST(PhysicsTuning, GapsLeaveTheTakeOffFramesTheLevelsExpect) {
  // A 4-tile gap leaves about twelve frames to take off; a 5-tile gap one or two, or none when the
  // run's frames fall badly against the edge.
  int fiveBest = 0;
  for (float phase : {0.f, 0.017f, 0.033f, 0.05f}) {
    const int four = TakeOffFrames(4, phase);
    EXPECT_GE(four, 11) << phase;
    EXPECT_LE(four, 12) << phase;
    const int five = TakeOffFrames(5, phase);
    EXPECT_LE(five, 2) << phase;
    fiveBest = std::max(fiveBest, five);
  }
  EXPECT_GE(fiveBest, 1);
}

/// A busy little world: runners over seams, a one-way row, a trigger, a kinematic lift.
std::vector<float> Play() {
  Scene s;
  s.Floor(-2, 30);
  for (int i = 0; i < 3; ++i) {
    BoxCollider& b = s.Box({4 + i * kTile, 2}, {kTile, kTile}, "oneway");
    b.SetUsedByEffector(true);
    b.GetObject().Add<engine::PlatformEffector>();
  }
  BoxCollider& zone = s.Box({8, 0.5f}, {1, 1}, "zone");
  zone.SetTrigger(true);
  auto& zoneLog = zone.GetObject().Add<Recorder>();
  BoxCollider& lift = s.Box({12, 0.5f}, {2, 0.2f}, "lift");
  auto& liftBody = lift.GetObject().Add<Rigidbody>();
  liftBody.SetType(engine::BodyType::Kinematic);
  std::vector<Rigidbody*> runners;
  for (int i = 0; i < 5; ++i) runners.push_back(&s.Runner({1 + i * 1.7f, 0.01f + i * 0.3f}));
  std::vector<float> trace;
  for (int f = 0; f < 400; ++f) {
    liftBody.SetVelocity({0, (f / 50) % 2 ? -1.f : 1.f});
    for (std::size_t i = 0; i < runners.size(); ++i) {
      Rigidbody& rb = *runners[i];
      const float dir = (f / (40 + 7 * static_cast<int>(i))) % 2 ? -1.f : 1.f;
      rb.SetVelocity({kRunSpeed * dir, rb.Velocity().y});
      if ((f + 13 * static_cast<int>(i)) % 45 == 0 && rb.Velocity().y == 0) rb.AddImpulse({0, kJumpImpulse});
    }
    s.Frame();
    for (Rigidbody* rb : runners) {
      trace.push_back(rb->GetObject().Position().x);
      trace.push_back(rb->GetObject().Position().y);
    }
  }
  trace.push_back(static_cast<float>(zoneLog.own.size()));
  return trace;
}

TEST(PhysicsTuning, SameInputsGiveTheSameWorld) {
  const auto first = Play();
  const auto second = Play();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "value " << i;
  EXPECT_GT(first.back(), 0.f);  // the trigger was crossed
}

}  // namespace
}  // namespace physics_test
