// Bodies, colliders and effectors built from prefab text, as designers write them.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/physics/physics_scene.h"

namespace physics_test {
namespace {

constexpr const char* kLevel = R"(
children:
  Ledge:
    layer: Ground
    position: [0, 1]
    components:
      BoxCollider: {size: [2.04, 0.68], usedByEffector: true, friction: 0.5}
      PlatformEffector: {rotationalOffset: 0, surfaceArc: 150}
  Hero:
    layer: Player
    position: [0.2, 4]
    components:
      Rigidbody: {bodyType: Dynamic, mass: 50, gravityScale: 5, linearDrag: 0, freezeRotation: true}
      BoxCollider: {size: [0.46, 0.91], edgeRadius: 0.02, friction: 0}
  Spinner:
    position: [3, 4]
    components:
      Rigidbody: {bodyType: Kinematic}
      CircleCollider: {radius: 0.3, offset: [0.1, 0], trigger: true}
)";

TEST(PhysicsPrefab, DesignerValuesBuildTheWorld) {
  Scene s;
  engine::PrefabLoader loader(*s.engine);
  std::string error;
  auto prefab = loader.Parse(kLevel, "level.yaml", error);
  ASSERT_TRUE(prefab) << error;
  Object* root = loader.Instantiate(*prefab, nullptr, error);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(s.engine->Log().ErrorCount(), 0u);
  Object& hero = *root->FindPath("Hero");
  auto& rb = *hero.Find<Rigidbody>();
  auto& box = *hero.Find<BoxCollider>();

  // It falls onto the one-way ledge and stands on it; the edge radius grows the box on every side.
  s.Frames(90);
  EXPECT_NEAR(box.Bounds().y, 1 + 0.34f, 0.03f);
  EXPECT_NEAR(box.Bounds().h, 0.91f + 2 * 0.02f, 0.025f);
  EXPECT_EQ(rb.Velocity().y, 0.f);
  rb.AddImpulse({0, kJumpImpulse});
  EXPECT_NEAR(rb.Velocity().y, kJumpImpulse / kHeroMass, 1e-4f);

  // The trigger circle sits at its offset and is found by queries on its layer.
  Collider* found = s.physics.OverlapCircle({3.1f, 4}, 0.05f, s.physics.Mask({"Default"}));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(&found->GetObject(), root->FindPath("Spinner"));
  EXPECT_TRUE(found->Trigger());
}

}  // namespace
}  // namespace physics_test
