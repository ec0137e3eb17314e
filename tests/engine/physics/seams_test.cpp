// Running and jumping over floors and along walls made of many separate boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/fields.h"
#include "engine/physics/physics_scene.h"

namespace physics_test {
namespace {

constexpr float kSpeedTolerance = 1e-3f;
constexpr int kStarts = 25;

/// Runs right for `frames`, jumping whenever it stands still vertically every `jumpEvery` frames;
/// fails at the first frame where the run speed is lost.
void RunAndJump(Scene& s, Rigidbody& rb, int frames, int jumpEvery, const std::string& label) {
  s.Frames(5);  // settle on the floor
  for (int f = 0; f < frames; ++f) {
    const Vec2 v = rb.Velocity();
    rb.SetVelocity({kRunSpeed, v.y});
    if (jumpEvery > 0 && f % jumpEvery == 0 && v.y == 0) rb.AddImpulse({0, kJumpImpulse});
    s.Frame();
    ASSERT_NEAR(rb.Velocity().x, kRunSpeed, kSpeedTolerance)
        << label << " snagged at frame " << f << " x " << rb.GetObject().Position().x;
    ASSERT_GT(Feet(rb), -0.03f) << label << " sank at frame " << f;
  }
}

TEST(PhysicsSeams, RunnerNeverSnagsOnTileFloor) {
  for (int start = 0; start < kStarts; ++start) {
    for (int jumpEvery : {0, 37}) {
      Scene s;
      s.Floor(-2, 70);
      const float x = start * kTile / kStarts;
      Rigidbody& rb = s.Runner({x, 0.01f});
      RunAndJump(s, rb, 400, jumpEvery, "start " + std::to_string(x) + " jump " + std::to_string(jumpEvery));
      // It stands exactly still vertically once down: no bumps at the seams.
      if (jumpEvery == 0) {
        EXPECT_EQ(rb.Velocity().y, 0.f);
      }
    }
  }
}

TEST(PhysicsSeams, CircleAndMirroredOffsetNeverSnag) {
  for (int start = 0; start < kStarts; ++start) {
    const float x = start * kTile / kStarts;
    {
      Scene s;
      s.Floor(-2, 70);
      Rigidbody& rb = s.Runner({x, 0.01f});
      auto* box = rb.GetObject().Find<BoxCollider>();
      box->SetEnabled(false);
      auto& circle = rb.GetObject().Add<engine::CircleCollider>();
      circle.SetRadius(0.25f);
      circle.SetOffset({0, -kHeroSize.y / 2 + 0.25f});
      circle.SetFriction(0);
      RunAndJump(s, rb, 400, 41, "circle start " + std::to_string(x));
    }
    {
      // The hero turns by mirroring; a collider off centre swaps sides each turn.
      Scene s;
      s.Floor(-2, 70);
      Rigidbody& rb = s.Runner({x + 10, 0.01f});
      auto* box = rb.GetObject().Find<BoxCollider>();
      box->SetOffset({0.1f, 0});
      s.Frames(5);
      for (int f = 0; f < 300; ++f) {
        const float facing = (f / 23) % 2 == 0 ? 1.f : -1.f;
        rb.GetObject().SetLocalScale({facing, 1});
        const Vec2 v = rb.Velocity();
        rb.SetVelocity({kRunSpeed * facing, v.y});
        if (f % 53 == 0 && v.y == 0) rb.AddImpulse({0, kJumpImpulse});
        s.Frame();
        ASSERT_NEAR(rb.Velocity().x, kRunSpeed * facing, kSpeedTolerance)
            << "mirrored start " << x << " frame " << f;
        const engine::Rect b = box->Bounds();
        ASSERT_NEAR(b.Center().x, rb.GetObject().Position().x + 0.1f * facing, 1e-3f) << "frame " << f;
      }
    }
  }
}

TEST(PhysicsSeams, TurningOrGrowingAtAWallNeverPassesIt) {
  for (int start = 0; start < 10; ++start) {
    for (bool grow : {false, true}) {
      Scene s;
      s.Floor(-2, 12);
      const float wallX = 2 + 0.5f * kTile;
      for (int i = 0; i < 6; ++i) s.Box({wallX, (i + 0.5f) * kTile}, {kTile, kTile}, "wall");
      Rigidbody& rb = s.Runner({1.5f - start * 0.03f, 0.01f});
      auto* box = rb.GetObject().Find<BoxCollider>();
      box->SetOffset({0.15f, 0});
      for (int f = 0; f < 120; ++f) {
        // Facing the wall the collider sits off centre toward it; turned away, the other way.
        const bool away = (f / 7) % 2 == 1;
        rb.GetObject().SetLocalScale({away ? -1.f : 1.f, 1});
        if (grow && f == 40) box->SetSize({0.9f, kHeroSize.y});
        rb.SetVelocity({kRunSpeed, rb.Velocity().y});
        s.Frame();
        const float reach = box->Bounds().XMax();
        ASSERT_LT(reach, 2 + 0.2f) << "start " << start << " grow " << grow << " frame " << f;
      }
      EXPECT_LT(box->Bounds().XMax(), 2 + 0.03f) << "start " << start << " grow " << grow;
    }
  }
}

TEST(PhysicsSeams, JumpingAlongStackedWallNeverCatchesTheHead) {
  // The free jump, for comparison.
  float freeApex = 0;
  {
    Scene s;
    s.Floor(-2, 10);
    Rigidbody& rb = s.Runner({0, 0.01f});
    s.Frames(5);
    rb.AddImpulse({0, kJumpImpulse});
    for (int f = 0; f < 60; ++f, s.Frame()) freeApex = std::max(freeApex, Feet(rb));
  }
  ASSERT_GT(freeApex, 6 * kTile * 0.7f);

  for (int start = 0; start < kStarts; ++start) {
    for (int delay : {0, 4, 9}) {
      Scene s;
      s.Floor(-2, 12);
      const float wallX = 2 + 0.5f * kTile;
      for (int i = 0; i < 12; ++i) s.Box({wallX, (i + 0.5f) * kTile}, {kTile, kTile}, "wall");
      Rigidbody& rb = s.Runner({2 - 0.3f - start * 0.02f, 0.01f});
      s.Frames(5);
      float apex = 0;
      float lastVy = 0;
      for (int f = 0; f < 90; ++f) {
        const Vec2 v = rb.Velocity();
        rb.SetVelocity({kRunSpeed, v.y});
        if (f == delay) rb.AddImpulse({0, kJumpImpulse});
        s.Frame();
        const float vy = rb.Velocity().y;
        // Rising, it only slows by gravity: a head caught on a joint stops it at once.
        if (lastVy > 0 && vy > 0) {
          ASSERT_NEAR(vy, lastVy - 9.81f * kHeroGravity / 60, 0.02f) << "start " << start << " frame " << f;
        }
        lastVy = vy;
        apex = std::max(apex, Feet(rb));
      }
      EXPECT_NEAR(apex, freeApex, 0.02f) << "start " << start << " delay " << delay;
    }
  }
}

}  // namespace
}  // namespace physics_test
