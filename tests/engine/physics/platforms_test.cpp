// One-way platforms, hidden boxes, riders on moving platforms, and growing under a ceiling.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_scene.h"

namespace physics_test {
namespace {

constexpr float kRestTolerance = 0.03f;

/// A row of separate one-way tiles (or hidden boxes when turned by 180 degrees) with its bottom at `bottom`.
void OneWayRow(Scene& s, float x0, int count, float bottom, float rotationalOffset = 0) {
  for (int i = 0; i < count; ++i) {
    BoxCollider& box = s.Box({x0 + (i + 0.5f) * kTile, bottom + kTile / 2}, {kTile, kTile}, "oneway");
    box.SetUsedByEffector(true);
    box.GetObject().Add<engine::PlatformEffector>().SetRotationalOffset(rotationalOffset);
  }
}

/// Stands still for a second: fails if it moves or its vertical speed is ever not exactly 0.
void ExpectStable(Scene& s, Rigidbody& rb, const std::string& label) {
  const Vec2 start = rb.GetObject().Position();
  for (int f = 0; f < 60; ++f) {
    s.Frame();
    ASSERT_EQ(rb.Velocity().y, 0.f) << label << " frame " << f;
  }
  EXPECT_NEAR(rb.GetObject().Position().y, start.y, 1e-4f) << label;
}

TEST(PhysicsOneWay, JumpsUpThroughAndLandsOnTop) {
  constexpr float kBottom = 1.5f;
  const float top = kBottom + kTile;
  for (int i = 0; i < 24; ++i) {
    Scene s;
    s.Floor(-2, 12);
    OneWayRow(s, 0, 3, kBottom);
    // From beyond the left end to beyond the right, across the joints between the tiles.
    const float x = -0.2f + i * (3 * kTile + 0.4f) / 23;
    const std::string label = "x " + std::to_string(x);
    Rigidbody& rb = s.Runner({x, 0.01f});
    s.Frames(5);
    rb.AddImpulse({0, kJumpImpulse});
    float apex = 0;
    for (int f = 0; f < 90; ++f, s.Frame()) apex = std::max(apex, Feet(rb));
    // The body spans 0.25 either side: if any of it is under the row it ends on top.
    const bool under = x + kHeroSize.x / 2 > 0.02f && x - kHeroSize.x / 2 < 3 * kTile - 0.02f;
    EXPECT_GT(apex, top) << label;
    if (under) {
      ASSERT_NEAR(Feet(rb), top, kRestTolerance) << label;
      ExpectStable(s, rb, label);
    } else {
      EXPECT_NEAR(Feet(rb), 0, kRestTolerance) << label;
    }
  }
}

TEST(PhysicsOneWay, LandsFromAboveAndWalksAcross) {
  constexpr float kBottom = 1.5f;
  const float top = kBottom + kTile;
  for (int i = 0; i < 20; ++i) {
    Scene s;
    s.Floor(-2, 12);
    OneWayRow(s, 0, 4, kBottom);
    const float x = 0.3f + i * 0.1f;
    const float drop = 0.2f + (i % 5) * 0.9f;
    const std::string label = "x " + std::to_string(x) + " drop " + std::to_string(drop);
    Rigidbody& rb = s.Runner({x, top + drop});
    s.Frames(60);
    ASSERT_NEAR(Feet(rb), top, kRestTolerance) << label;
    ExpectStable(s, rb, label);
    // Walking along the row: no seams between its tiles.
    for (int f = 0; f < 10; ++f) {
      rb.SetVelocity({kRunSpeed * (i % 2 ? 1.f : -1.f) * 0.25f, rb.Velocity().y});
      s.Frame();
      ASSERT_EQ(rb.Velocity().y, 0.f) << label << " walking, frame " << f;
      ASSERT_NEAR(std::fabs(rb.Velocity().x), kRunSpeed * 0.25f, 1e-3f) << label;
    }
  }
}

TEST(PhysicsOneWay, HiddenBoxStopsOnlyWhatRisesIntoIt) {
  constexpr float kBottom = 2.f;
  for (int i = 0; i < 16; ++i) {
    const float x = 0.05f + i * 0.04f;
    const std::string label = "x " + std::to_string(x);
    {
      // From below the head stops at the box.
      Scene s;
      s.Floor(-2, 8);
      OneWayRow(s, 0, 1, kBottom, 180);
      Rigidbody& rb = s.Runner({x, 0.01f});
      s.Frames(5);
      rb.AddImpulse({0, kJumpImpulse});
      float highest = 0;
      for (int f = 0; f < 90; ++f, s.Frame()) highest = std::max(highest, Head(rb));
      EXPECT_NEAR(highest, kBottom, kRestTolerance) << label;
      EXPECT_NEAR(Feet(rb), 0, kRestTolerance) << label;
    }
    {
      // From above it falls through to the floor; standing inside it is not pushed out either.
      Scene s;
      s.Floor(-2, 8);
      OneWayRow(s, 0, 1, kBottom, 180);
      Rigidbody& rb = s.Runner({x, kBottom + kTile + 1});
      s.Frames(90);
      EXPECT_NEAR(Feet(rb), 0, kRestTolerance) << label;
    }
  }
}

/// Moves its object toward each stop in turn after all updates, carrying its riders, as elevators do.
class Elevator final : public engine::Component {
 public:
  std::vector<Vec2> stops;
  float speed = 2;
  std::vector<engine::Ref<Object>> riders;

  void OnCollisionEnter(const engine::Collision& hit) override { riders.emplace_back(&hit.other); }
  void OnCollisionExit(const engine::Collision& hit) override {
    std::erase_if(riders, [&](const engine::Ref<Object>& r) { return r.Get() == &hit.other; });
  }
  void LateUpdate() override {
    if (stops.empty()) return;
    const Vec2 from = Position();
    const Vec2 to = engine::MoveTowards(from, stops[next], speed * engine::kFrameTime);
    if (to == stops[next]) next = (next + 1) % stops.size();
    SetPosition(to);
    for (auto& r : riders)
      if (r) r->SetPosition(r->Position() + (to - from));
  }

 private:
  std::size_t next = 0;
};

TEST(PhysicsRiders, RideAPlatformMovedByCode) {
  for (int i = 0; i < 12; ++i) {
    Scene s;
    s.Floor(-4, 12);
    BoxCollider& platform = s.Box({0, 1}, {3 * kTile, 0.3f}, "platform");
    platform.GetObject().Add<Rigidbody>().SetType(engine::BodyType::Kinematic);
    auto& lift = platform.GetObject().Add<Elevator>();
    lift.stops = {{0, 1 + 3 * kTile}, {0, 1}, {0.8f, 1.5f}};
    const float x = -0.8f + i * 0.14f;
    const std::string label = "x " + std::to_string(x);
    Rigidbody& rb = s.Runner({x, 1.16f});
    s.Frames(10);
    for (int f = 0; f < 300; ++f) {
      s.Frame();
      const float gap = Feet(rb) - platform.Bounds().YMax();
      ASSERT_NEAR(gap, 0, kRestTolerance) << label << " frame " << f;
      ASSERT_GT(rb.Velocity().y, -0.5f) << label << " frame " << f;
    }
  }
}

TEST(PhysicsRiders, RideAKinematicPlatformByVelocity) {
  for (int i = 0; i < 12; ++i) {
    Scene s;
    s.Floor(-4, 12);
    BoxCollider& platform = s.Box({0, 1}, {3 * kTile, 0.3f}, "platform");
    auto& body = platform.GetObject().Add<Rigidbody>();
    body.SetType(engine::BodyType::Kinematic);
    const float x = -0.8f + i * 0.14f;
    const std::string label = "x " + std::to_string(x);
    Rigidbody& rb = s.Runner({x, 1.16f});
    s.Frames(10);
    for (int f = 0; f < 240; ++f) {
      body.SetVelocity({0, (f / 60) % 2 == 0 ? 2.f : -2.f});
      s.Frame();
      const float gap = Feet(rb) - platform.Bounds().YMax();
      // Turning from up to down throws the rider a little; it never sinks in and is down again soon.
      ASSERT_LT(gap, 0.2f) << label << " frame " << f;
      ASSERT_GT(gap, -kRestTolerance) << label << " frame " << f;
      if (f % 60 > 20) {
        ASSERT_NEAR(gap, 0, kRestTolerance) << label << " frame " << f;
      }
    }
  }
}

TEST(PhysicsResize, GrowingKeepsTheFeetAndNeverSinks) {
  constexpr Vec2 kBig{0.6f, 1.6f};
  for (int i = 0; i < 12; ++i) {
    const float x = i * kTile / 12;
    const std::string label = "x " + std::to_string(x);
    {
      // In the open the feet stay exactly where they were.
      Scene s;
      s.Floor(-3, 10);
      Rigidbody& rb = s.Runner({x, 0.01f});
      s.Frames(10);
      const float feet = Feet(rb);
      rb.GetObject().Find<BoxCollider>()->SetSize(kBig);
      s.Frame();
      EXPECT_NEAR(Feet(rb), feet, 1e-3f) << label;
      ExpectStable(s, rb, label);
    }
    for (bool merged : {true, false}) {
      // Under a ceiling too low for the new size it is neither squeezed into the floor nor pushed up
      // through the ceiling: it stands where it stood, and walks out from under it.
      Scene s;
      s.Floor(-3, 14);
      if (merged) {
        s.Box({-1 + 2 * kTile, 1.3f + kTile / 2}, {4 * kTile, kTile}, "ceiling");
      } else {
        for (int t = 0; t < 4; ++t)
          s.Box({-1 + (t + 0.5f) * kTile, 1.3f + kTile / 2}, {kTile, kTile}, "ceiling");
      }
      Rigidbody& rb = s.Runner({x - 0.5f, 0.01f});
      s.Frames(10);
      const float feet = Feet(rb);
      rb.GetObject().Find<BoxCollider>()->SetSize(kBig);
      s.Frames(10);
      ASSERT_NEAR(Feet(rb), feet, 1e-3f) << label << " merged " << merged;
      // A jump there is held rather than carried on up through.
      rb.AddImpulse({0, kJumpImpulse});
      for (int f = 0; f < 60; ++f) {
        s.Frame();
        ASSERT_LT(Head(rb), 1.3f + kTile) << label << " merged " << merged << " jumping, frame " << f;
        ASSERT_GT(Feet(rb), -0.15f) << label << " merged " << merged << " jumping, frame " << f;
      }
      for (int f = 0; f < 120; ++f) {
        rb.SetVelocity({kRunSpeed * 0.5f, rb.Velocity().y});
        s.Frame();
        ASSERT_NEAR(Feet(rb), feet, 1e-3f) << label << " merged " << merged << " frame " << f;
        ASSERT_EQ(rb.Velocity().y, 0.f) << label << " merged " << merged << " frame " << f;
      }
      EXPECT_GT(rb.GetObject().Position().x, 1.72f + kBig.x / 2) << label << " merged " << merged;
    }
  }
}

}  // namespace
}  // namespace physics_test
