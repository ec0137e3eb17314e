// Queries, ignored pairs, layers, constraints and mass.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "engine/physics/physics_scene.h"

namespace physics_test {
namespace {

TEST(PhysicsQueries, RayCasts) {
  Scene s;
  BoxCollider& wall = s.Box({2, 0}, {1, 2}, "wall");
  BoxCollider& zone = s.Box({0.5f, 0}, {0.4f, 0.4f}, "zone");
  zone.SetTrigger(true);
  zone.GetObject().SetLayer(s.Layer("Trigger"));
  BoxCollider& ledge = s.Box({-2, 0}, {1, 0.2f}, "ledge");
  ledge.SetUsedByEffector(true);
  ledge.GetObject().Add<engine::PlatformEffector>();
  const engine::LayerMask ground = s.physics.Mask({"Ground"});
  struct Case {
    const char* name;
    Vec2 origin, direction;
    float distance;
    engine::LayerMask mask;
    bool hitTriggers;
    const Collider* collider;  // null: no hit
    float hitDistance;
    Vec2 normal;
  };
  const Case cases[] = {
      {"wall ahead", {0, 0.5f}, {1, 0}, 5, engine::kAllLayers, true, &wall, 1.5f, {-1, 0}},
      {"too short", {0, 0.5f}, {1, 0}, 1, engine::kAllLayers, true, nullptr, 0, {}},
      {"starts inside", {2.2f, 0.3f}, {1, 0}, 5, engine::kAllLayers, true, &wall, 0, {-1, 0}},
      {"starts inside, looking back", {2.2f, 0.3f}, {-1, 0}, 5, engine::kAllLayers, true, &wall, 0, {1, 0}},
      {"trigger first", {0, 0}, {1, 0}, 5, engine::kAllLayers, true, &zone, 0.3f, {-1, 0}},
      {"triggers skipped", {0, 0}, {1, 0}, 5, engine::kAllLayers, false, &wall, 1.5f, {-1, 0}},
      {"masked out trigger", {0, 0}, {1, 0}, 5, ground, true, &wall, 1.5f, {-1, 0}},
      {"inside a masked-out collider", {0.5f, 0}, {1, 0}, 5, ground, true, &wall, 1, {-1, 0}},
      {"down onto a one-way ledge", {-2, 1}, {0, -1}, 5, engine::kAllLayers, true, &ledge, 0.9f, {0, 1}},
      {"no length", {0, 0.5f}, {1, 0}, 0, engine::kAllLayers, true, nullptr, 0, {}},
      {"no direction", {0, 0.5f}, {0, 0}, 3, engine::kAllLayers, true, nullptr, 0, {}},
      {"no length, inside", {2, 0}, {0, 0}, 0, engine::kAllLayers, true, &wall, 0, {}},
  };
  for (const Case& c : cases) {
    const auto hit = s.physics.RayCast(c.origin, c.direction, c.distance, c.mask, c.hitTriggers);
    if (!c.collider) {
      EXPECT_FALSE(hit) << c.name;
      continue;
    }
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->collider, c.collider) << c.name;
    EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f) << c.name;
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f) << c.name;
    const Vec2 expected = c.origin + c.direction.Normalized() * c.hitDistance;
    EXPECT_NEAR(hit->point.x, expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit->point.y, expected.y, 1e-4f) << c.name;
    EXPECT_EQ(hit->trigger, c.collider == &zone) << c.name;
    EXPECT_EQ(hit->effector, c.collider == &ledge) << c.name;
  }
}

TEST(PhysicsQueries, OverlapCircleAndTurnedBox) {
  Scene s;
  BoxCollider& a = s.Box({0, 0}, {1, 1}, "a");
  BoxCollider& b = s.Box({3, 0}, {1, 1}, "b");
  b.GetObject().SetLayer(s.Layer("Enemy"));
  auto& circle = s.engine->CreateObject("c").Add<engine::CircleCollider>();
  circle.GetObject().SetPosition({0, 3});
  circle.SetRadius(0.5f);
  // Beside a face a box turned by 45 degrees reaches in with its corner where an upright one does not.
  EXPECT_EQ(s.physics.OverlapBox({0.8f, 0}, {0.5f, 0.5f}, 0), nullptr);
  EXPECT_EQ(s.physics.OverlapBox({0.8f, 0}, {0.5f, 0.5f}, 45), &a);
  EXPECT_EQ(s.physics.OverlapBox({0.9f, 0}, {0.5f, 0.5f}, 45), nullptr);
  EXPECT_EQ(s.physics.OverlapBox({0.8f, 0}, {0.5f, 0.5f}, 90), nullptr);
  // Circles, the mask, and the earliest-made collider first.
  EXPECT_EQ(s.physics.OverlapCircle({1.5f, 0}, 1.2f), &a);
  EXPECT_EQ(s.physics.OverlapCircle({1.5f, 0}, 1.2f, s.physics.Mask({"Enemy"})), &b);
  EXPECT_EQ(s.physics.OverlapCircle({1.5f, 0}, 0.9f), nullptr);
  EXPECT_EQ(s.physics.OverlapCircleAll({1.5f, 0}, 1.2f).size(), 2u);
  EXPECT_EQ(s.physics.OverlapCircle({0, 2.3f}, 0.3f), &circle);
  // Moved by code, a collider is found where it is now, before any step.
  b.GetObject().SetPosition({10, 0});
  EXPECT_EQ(s.physics.OverlapCircle({1.5f, 0}, 1.2f, s.physics.Mask({"Enemy"})), nullptr);
  EXPECT_EQ(s.physics.OverlapCircle({10, 0.6f}, 0.2f), &b);
}

TEST(PhysicsLayers, MatrixAndIgnoredPairs) {
  EXPECT_EQ(Scene().physics.LayerIndex("Player"), 2);
  // A crate falls onto a block; it passes through when the layers never touch or the pair is ignored.
  struct Case {
    const char* name;
    const char* crateLayer;
    bool ignore;
    bool restsOnBlock;
  };
  const Case cases[] = {
      {"plain", "Default", false, true},
      {"hero bullet through the hero", "HeroBullet", false, false},
      {"ignored pair", "Default", true, false},
  };
  for (const Case& c : cases) {
    Scene s;
    s.Box({0, -0.5f}, {6, 1}, "ground");
    Object& blockObject = s.engine->CreateObject("block");
    blockObject.SetLayer(s.Layer("Player"));
    blockObject.SetPosition({0, 0.25f});
    auto& block = blockObject.Add<BoxCollider>();
    block.SetSize({1, 0.5f});
    Object& crate = s.engine->CreateObject("crate");
    crate.SetLayer(s.Layer(c.crateLayer));
    crate.SetPosition({0, 2});
    crate.Add<Rigidbody>();
    auto& box = crate.Add<BoxCollider>();
    box.SetSize({0.4f, 0.4f});
    auto& log = crate.Add<Recorder>();
    if (c.ignore) s.physics.IgnoreCollision(box, block);
    s.Frames(90);
    const float expected = c.restsOnBlock ? 0.7f : 0.2f;
    EXPECT_NEAR(crate.Position().y, expected, 0.03f) << c.name;
    EXPECT_EQ(log.Count("Enter"), 1) << c.name;  // the block or the ground, not both
  }
}

// The world hears of what changes under a body at rest on a block, however the change comes.
TEST(PhysicsLayers, ABlockThatMovesOrChangesLayerUnderARestingCrateLetsItFall) {
  struct Case {
    const char* name;
    void (*change)(Object& holder, Object& block, int playerLayer);
  };
  const Case cases[] = {
      {"nothing changes", [](Object&, Object&, int) {}},
      {"what holds the block moves away",
       [](Object& holder, Object&, int) {
         holder.SetPosition({10, 0});
       }},
      {"the block turns to a layer the crate passes",
       [](Object&, Object& block, int player) { block.SetLayer(player); }},
  };
  for (const Case& c : cases) {
    Scene s;
    s.Box({0, -0.5f}, {6, 1}, "ground");
    Object& holder = s.engine->CreateObject("holder");
    Object& blockObject = s.engine->CreateObject("block", &holder);
    blockObject.SetPosition({0, 0.25f});
    blockObject.Add<BoxCollider>().SetSize({1, 0.5f});
    Object& crate = s.engine->CreateObject("crate");
    crate.SetLayer(s.Layer("HeroBullet"));
    crate.SetPosition({0, 2});
    crate.Add<Rigidbody>();
    crate.Add<BoxCollider>().SetSize({0.4f, 0.4f});
    s.Frames(90);
    ASSERT_NEAR(crate.Position().y, 0.7f, 0.03f) << c.name;
    c.change(holder, blockObject, s.Layer("Player"));
    s.Frames(60);
    EXPECT_NEAR(crate.Position().y, c.change == cases[0].change ? 0.7f : 0.2f, 0.03f) << c.name;
  }
}

TEST(PhysicsBodies, MassStaysWhatItWasSet) {
  // After each change an impulse of 900 still gives a 50 kg body 18 units per second.
  const std::vector<std::pair<const char*, std::function<void(Rigidbody&)>>> changes = {
      {"nothing", [](Rigidbody&) {}},
      {"a second collider", [](Rigidbody& rb) { rb.GetObject().Add<engine::CircleCollider>().SetRadius(2); }},
      {"a collider removed", [](Rigidbody& rb) { rb.GetObject().Find<BoxCollider>()->SetEnabled(false); }},
      {"a resize",
       [](Rigidbody& rb) {
         rb.GetObject().Find<BoxCollider>()->SetSize({2, 3});
       }},
      {"kinematic and back",
       [](Rigidbody& rb) {
         rb.SetType(engine::BodyType::Kinematic);
         rb.GetEngine().RunFrame(false);
         rb.SetType(engine::BodyType::Dynamic);
       }},
      {"free rotation", [](Rigidbody& rb) { rb.SetConstraints(engine::kConstraintsNone); }},
      {"frozen and freed",
       [](Rigidbody& rb) {
         rb.SetConstraints(engine::kFreezeAll);
         rb.GetEngine().RunFrame(false);
         rb.SetConstraints(engine::kFreezeRotation);
       }},
      {"away and back",
       [](Rigidbody& rb) {
         rb.GetObject().SetActive(false);
         rb.GetObject().SetActive(true);
         rb.GetEngine().Physics().Sync();
       }},
  };
  for (const auto& [name, change] : changes) {
    Scene s;
    s.physics.SetGravity({0, 0});
    Rigidbody& rb = s.Runner({0, 5});
    s.Frame();
    change(rb);
    s.Frame();
    rb.SetVelocity({0, 0});
    rb.AddImpulse({0, kJumpImpulse});
    EXPECT_NEAR(rb.Velocity().y, kJumpImpulse / kHeroMass, 1e-4f) << name;
  }
  // Before the body exists the impulse waits in its velocity.
  Scene s;
  Object& o = s.engine->CreateObject("late");
  o.SetActive(false);
  auto& rb = o.Add<Rigidbody>();
  rb.SetMass(kHeroMass);
  rb.AddImpulse({0, kJumpImpulse});
  o.Add<BoxCollider>();
  s.physics.SetGravity({0, 0});
  o.SetActive(true);
  s.Frame();
  EXPECT_NEAR(rb.Velocity().y, kJumpImpulse / kHeroMass, 1e-4f);
}

TEST(PhysicsBodies, ARigidbodyTakesOverTheCollidersBelowIt) {
  Scene s;
  s.Box({0, -0.5f}, {10, 1}, "ground");
  Object& crate = s.engine->CreateObject("crate");
  crate.SetPosition({0, 3});
  Object& part = s.engine->CreateObject("part", &crate);
  part.SetLocalPosition({0.5f, 0});
  auto& box = part.Add<BoxCollider>();
  box.SetSize({0.4f, 0.4f});
  s.Frames(10);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  EXPECT_NEAR(crate.Position().y, 3, 1e-5f);  // static where it was made

  auto& rb = crate.Add<Rigidbody>();
  EXPECT_EQ(box.AttachedRigidbody(), &rb);
  s.Frames(20);
  const float falling = crate.Position().y;
  EXPECT_LT(falling, 2.5f);

  // Without its body it stays where it is, static again; with it back, it falls on.
  rb.SetEnabled(false);
  s.Frames(10);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  EXPECT_NEAR(crate.Position().y, falling, 1e-5f);
  rb.SetEnabled(true);
  s.Frames(90);
  EXPECT_NEAR(box.Bounds().y, 0, 0.03f);
  EXPECT_NEAR(box.Bounds().Center().x, 0.5f, 1e-3f);
}

TEST(PhysicsBodies, Constraints) {
  Scene s;
  s.Box({0, -0.5f}, {20, 1}, "ground");
  // Frozen on x: pushed, it only falls, also after a teleport to a new line.
  Rigidbody& rail = s.Runner({-3, 2});
  rail.SetConstraints(engine::kFreezePositionX | engine::kFreezeRotation);
  s.Frame();
  rail.AddImpulse({500, 0});
  s.Frames(10);
  EXPECT_NEAR(rail.GetObject().Position().x, -3, 1e-4f);
  EXPECT_LT(rail.GetObject().Position().y, 2.4f);
  rail.GetObject().SetPosition({-5, 2});
  s.Frame();
  rail.AddImpulse({-500, 0});
  s.Frames(60);
  EXPECT_NEAR(rail.GetObject().Position().x, -5, 1e-4f);
  EXPECT_NEAR(Feet(rail), 0, 0.03f);

  // Frozen on y: slides without falling.
  Rigidbody& shelf = s.Runner({3, 2});
  shelf.SetConstraints(engine::kFreezePositionY | engine::kFreezeRotation);
  s.Frame();
  shelf.AddImpulse({kHeroMass, 0});
  s.Frames(30);
  EXPECT_NEAR(Feet(shelf), 2, 0.02f);
  EXPECT_NEAR(shelf.GetObject().Position().x, 3 + 0.5f, 0.03f);

  // Frozen entirely: held in the air, a crate dropped on it rests on it, and freed it falls.
  Rigidbody& held = s.Runner({0, 2});
  held.SetConstraints(engine::kFreezeAll);
  Rigidbody& crate = s.Runner({0.1f, 4}, {0.4f, 0.4f}, "crate");
  s.Frames(60);
  EXPECT_NEAR(Feet(held), 2, 0.02f);
  EXPECT_NEAR(Feet(crate), Head(held), 0.03f);
  held.SetConstraints(engine::kFreezeRotation);
  s.Frames(60);
  EXPECT_NEAR(Feet(held), 0, 0.03f);
}

TEST(PhysicsBodies, SixtyMoversOverFourHundredTilesAllStayOnTheGround) {
  Scene s;
  s.Floor(-10, 400);
  std::vector<Rigidbody*> movers;
  for (int i = 0; i < 60; ++i) movers.push_back(&s.Runner({-5 + i * 4.2f, 0.5f + (i % 3)}));
  s.Frames(30);
  constexpr int kFrames = 300;
  // Frames at time scale 0 skip the step: the difference is the step's cost.
  auto timeFrames = [&](float scale) {
    s.engine->SetTimeScale(scale);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      for (std::size_t i = 0; i < movers.size(); ++i)
        movers[i]->SetVelocity({(f / 60 + i) % 2 ? kRunSpeed : -kRunSpeed, movers[i]->Velocity().y});
      s.Frame();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           kFrames;
  };
  const double frame = timeFrames(1);
  const double still = timeFrames(0);
  s.engine->SetTimeScale(1);
  const double step = frame - still;
  RecordProperty("stepMs", std::to_string(step));
  std::printf("physics step with 60 movers and 400 tiles: %.3f ms (frame %.3f ms)\n", step, frame);
  // The time is reported, not judged: a loaded machine would make any bound flaky, and the frame's
  // cost is measured by the benchmark. What must hold is that every mover stays on the ground.
  for (Rigidbody* rb : movers) EXPECT_NEAR(Feet(*rb), 0, 0.03f);
}

}  // namespace
}  // namespace physics_test
