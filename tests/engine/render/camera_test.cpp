/*
 * Checks how a camera maps between pixels and world units, which camera the renderer picks, and
 * which sprites stay out of the world list. Each test starts its own engine without graphics, so
 * it examines computed numbers and vertices and reads no picture back. The conversion test asks
 * the camera directly; the other two go through the renderer.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(RenderCamera, ConvertsBetweenWorldAndScreen) {
  auto engine = testing::MakeRenderEngine(false, 1920, 1080);
  Object& o = engine->CreateObject("Camera");
  o.SetPosition({10, 2});
  Camera& cam = o.Add<Camera>();
  // The game's view: 10 units high, as wide as the screen's shape allows.
  EXPECT_NEAR(cam.ViewSize().x, 17.7778f, 1e-3f);
  // 1080 pixels over 10 units give 108 pixels a unit, so the width is 1920 / 108 = 17.7778. Half
  // of that left of x = 10, and 5 below y = 2, give this corner.
  EXPECT_NEAR(cam.ViewRect().x, 10 - 8.8889f, 1e-3f);
  EXPECT_NEAR(cam.ViewRect().y, -3, 1e-5f);
  EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 108);
  // Pixels run down from the top left; world units up from the camera.
  ExpectNear(cam.WorldToScreen({10, 2}), {960, 540});
  // One unit right and one up: 960 + 108 and 540 - 108.
  ExpectNear(cam.WorldToScreen({11, 3}), {1068, 432});
  ExpectNear(cam.ScreenToWorld({0, 0}), {10 - 8.8889f, 7});
  ExpectNear(cam.ScreenToWorld(cam.WorldToScreen({-3.5f, 40})), {-3.5f, 40});
  // The view follows the target's size.
  engine->Window().Resize(1080, 1080);
  EXPECT_NEAR(cam.ViewSize().x, 10, 1e-5f);
  // The square view now spans 5 to 15 across and -3 to 7 up; this pixel is its bottom right
  // corner.
  ExpectNear(cam.ScreenToWorld({1080, 1080}), {15, -3});
}

TEST(RenderCamera, TheNewestEnabledCameraDrawsTheWorld) {
  auto engine = testing::MakeRenderEngine(false);
  Renderer& renderer = engine->Renderer();
  EXPECT_EQ(renderer.MainCamera(), nullptr);
  Camera& first = engine->CreateObject("A").Add<Camera>();
  Object& roomB = engine->CreateObject("B");
  Camera& second = roomB.Add<Camera>();
  EXPECT_EQ(renderer.MainCamera(), &second);
  roomB.SetActive(false);  // the hero leaves room B
  EXPECT_EQ(renderer.MainCamera(), &first);
  roomB.SetActive(true);
  EXPECT_EQ(renderer.MainCamera(), &second);
  roomB.DestroyImmediate();
  EXPECT_EQ(renderer.MainCamera(), &first);
  // Disabling the component alone is enough to take a camera out of the choice.
  first.SetEnabled(false);
  EXPECT_EQ(renderer.MainCamera(), nullptr);
}

TEST(RenderCamera, CullsDrawablesOutsideTheView) {
  auto engine = testing::MakeRenderEngine(false, 1000, 1000);
  engine->CreateObject("Camera").Add<Camera>();  // view -5..5 both ways
  struct Case {
    const char* what;
    Vec2 position;
    Vec2 scale;
    float rotation;
    bool drawn;
    const char* sprite = "art/test#red";
  };
  // "red" is 1 x 1 with its pivot at the bottom centre; "frame" 1.5 x 1.5 from its bottom left.
  const Case cases[] = {
      {"inside", {0, 0}, {1, 1}, 0, true},
      {"past the right edge", {5.6f, 0}, {1, 1}, 0, false},
      {"touching the right edge", {5.5f, 0}, {1, 1}, 0, true},
      {"below, reaching up to the edge", {0, -6}, {1, 1}, 0, true},
      {"below", {0, -6.01f}, {1, 1}, 0, false},
      {"past the edge but scaled up to reach in", {6, 0}, {3, 1}, 0, true},
      {"past the edge, facing right", {5.6f, 0}, {1, 1}, 0, false, "art/test#frame"},
      {"past the edge, facing left back into view", {5.6f, 0}, {-1, 1}, 0, true, "art/test#frame"},
      {"above, but hanging down into view", {0, 5.5f}, {1, 1}, 180, true},
  };
  // The sprite's extent decides, not its position: red at x = 5.5 spans 5 to 6 and touching
  // counts, while at 5.6 it starts at 5.1. Mirrored, frame at 5.6 spans 4.1 to 5.6.
  for (const Case& c : cases) {
    Object& o = engine->CreateObject(c.what);
    o.SetPosition(c.position);
    o.SetLocalScale(c.scale);
    o.SetLocalRotation(c.rotation);
    ASSERT_TRUE(o.Add<SpriteRenderer>().SetSprite(c.sprite));
    engine->RunFrame(true);
    // One quad has four vertices. Destroying the object each round keeps it out of the next count.
    EXPECT_EQ(engine->Renderer().WorldList().Vertices().size(), c.drawn ? 4u : 0u) << c.what;
    o.DestroyImmediate();
  }
}

}  // namespace
}  // namespace engine
