#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/picture.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using testing_support::ExpectColour;
using testing_support::Picture;

SpriteRenderer& Place(Engine& engine, const char* sprite, Vec2 at, int order = 0) {
  Object& o = engine.CreateObject(sprite);
  o.SetPosition(at);
  auto& r = o.Add<SpriteRenderer>();
  EXPECT_TRUE(r.SetSprite(sprite));
  r.SetSortingOrder(order);
  return r;
}

TEST(RenderScreenshot, DrawsSpritesOffscreenWithPremultipliedBlending) {
  auto engine = testing::MakeRenderEngine(true, 320, 180);
  ASSERT_TRUE(engine->Window().Ok()) << engine->Window().Error();
  ASSERT_TRUE(engine->Window().HasDisplay());
  Object& cam = engine->CreateObject("Camera");
  auto& camera = cam.Add<Camera>();
  camera.SetOrthographicSize(2);  // 45 pixels a unit
  camera.SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});

  Place(*engine, "art/test#red", {-2, -1});         // pixels 47..92 across, 90..135 down
  Place(*engine, "art/test#blue", {-2, -0.5f}, 1);  // half see-through, right over the red
  auto& frame = Place(*engine, "art/test#frame", {0, -1.5f});
  frame.SetDrawMode(DrawMode::Sliced);
  frame.SetSize({2.5f, 2});  // pixels 160..272 across, 67..157 down, with a 17-pixel ink border
  Place(*engine, "art/test#green", {-1, 1});  // from the second page
  Object& sparks = engine->CreateObject("Sparks");
  sparks.SetPosition({2.8f, 1.2f});
  sparks.Add<ParticleSystem>().Emit(40);
  // The interface draws over the world in pixels.
  engine->Renderer().AddScreenPass(100, [](DrawList& out) {
    const Color white = Color::White();
    const Vertex quad[4] = {
        {{300, 10}, white, {}}, {{310, 10}, white, {}}, {{310, 0}, white, {}}, {{300, 0}, white, {}}};
    out.Quad(0, quad);
    // A mask: a quad as wide as the screen shows only inside its clip.
    const Vertex strip[4] = {
        {{0, 175}, white, {}}, {{320, 175}, white, {}}, {{320, 165}, white, {}}, {{0, 165}, white, {}}};
    out.PushClip({100, 160, 20, 20});
    out.Quad(0, strip);
    out.PopClip();
  });
  for (int i = 0; i < 10; ++i) engine->RunFrame(false);

  const std::string path = ::testing::TempDir() + "/render_sprites.png";
  ASSERT_TRUE(engine->Renderer().Screenshot(path));
  EXPECT_GE(engine->Renderer().LastDrawCalls(), 3);
  Picture shot(path);
  ASSERT_TRUE(shot.Ok());
  ASSERT_EQ(shot.Width(), 320);
  ASSERT_EQ(shot.Height(), 180);
  ExpectColour(shot, 5, 170, {51, 102, 153}, 3, "background");
  // Half of (40, 90, 240) over (230, 40, 50): premultiplied, so the blue counts once.
  ExpectColour(shot, 70, 112, {135, 65, 145}, 3, "blue over red");
  ExpectColour(shot, 60, 89, {51, 102, 153}, 3, "just above the red");
  ExpectColour(shot, 165, 150, {56, 32, 74}, 3, "frame corner");
  ExpectColour(shot, 216, 112, {255, 250, 234}, 3, "frame middle");
  ExpectColour(shot, 270, 112, {56, 32, 74}, 3, "frame's stretched right edge");
  ExpectColour(shot, 115, 22, {60, 200, 80}, 3, "green from the second page");
  ExpectColour(shot, 305, 5, {255, 255, 255}, 3, "screen pass");
  ExpectColour(shot, 110, 170, {255, 255, 255}, 3, "inside the mask");
  ExpectColour(shot, 130, 170, {51, 102, 153}, 3, "outside the mask");

  // The target follows the window's size.
  engine->Window().Resize(160, 90);
  const std::string smallPath = ::testing::TempDir() + "/render_sprites_small.png";
  ASSERT_TRUE(engine->Renderer().Screenshot(smallPath));
  Picture small(smallPath);
  ASSERT_TRUE(small.Ok());
  EXPECT_EQ(small.Width(), 160);
  EXPECT_EQ(small.Height(), 90);
  ExpectColour(small, 35, 56, {135, 65, 145}, 3, "blue over red, at half size");
}

// Pages decode on workers while the scene goes on building; the frame that first draws a sprite must
// already have its page, and a page that breaks past its header must be named, not crash the frame.
TEST(RenderScreenshot, ThePageOfASpriteIsOnTheDeviceForTheFirstFrameThatDrawsIt) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / "render_pages";
  fs::create_directories(dir / "art");
  for (const char* page : {"test-0.png", "test-1.png"})
    fs::copy_file(fs::path(testing::RenderFixtures()) / "art" / page, dir / "art" / page,
                  fs::copy_options::overwrite_existing);
  {
    std::ifstream in(fs::path(testing::RenderFixtures()) / "art/test.json");
    std::string json{std::istreambuf_iterator<char>(in), {}};
    std::ofstream(dir / "art/test.json") << json;
    // The same index over a page whose header is whole but whose pixels are cut off.
    json.replace(json.find("test-1.png"), 10, "torn-1.png");
    std::ofstream(dir / "art/torn.json") << json;
    std::ifstream page(dir / "art/test-1.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(page), {}};
    std::ofstream(dir / "art/torn-1.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  EngineConfig cfg;
  cfg.audio = false;
  cfg.bakedDir = dir.string();
  cfg.width = 320;
  cfg.height = 180;
  Engine engine(cfg, RegisterEngineComponents);
  ASSERT_TRUE(engine.Window().HasDisplay()) << engine.Window().Error();
  engine.CreateObject("Camera").Add<Camera>().SetOrthographicSize(2);
  Place(engine, "art/test#red", {-2, -1});
  Place(engine, "art/test#green", {-1, 1});
  Place(engine, "art/torn#red", {2, -1});
  Place(engine, "art/torn#green", {3, 1});

  const std::string path = ::testing::TempDir() + "/render_pages.png";
  ASSERT_TRUE(engine.Renderer().Screenshot(path));
  Picture shot(path);
  ASSERT_TRUE(shot.Ok());
  ExpectColour(shot, 70, 112, {230, 40, 50}, 3, "red, from the first page");
  ExpectColour(shot, 115, 22, {60, 200, 80}, 3, "green, from the second page");
  ExpectColour(shot, 250, 112, {230, 40, 50}, 3, "red, from the torn atlas's whole page");
  std::string log;
  for (const auto& line : engine.Log().Lines()) log += line.text + "\n";
  EXPECT_NE(log.find("torn-1.png"), std::string::npos) << log;
  EXPECT_EQ(engine.Log().ErrorCount(), 1u) << log;
}

// A page asked for ahead of its use (behind a title) holds up no frame: frames that do not draw it
// put it on the device once it is decoded, and a sprite drawn later finds it there.
TEST(RenderScreenshot, APageNoFrameDrawsYetReachesTheDeviceOnceDecoded) {
  auto engine = testing::MakeRenderEngine(true, 320, 180);
  ASSERT_TRUE(engine->Window().HasDisplay()) << engine->Window().Error();
  engine->CreateObject("Camera").Add<Camera>().SetOrthographicSize(2);
  ASSERT_NE(engine->Renderer().GetSprite("art/test#green"), nullptr);
  EXPECT_TRUE(engine->Renderer().PagesOnTheirWay());
  for (int frame = 0; frame < 600 && engine->Renderer().PagesOnTheirWay(); ++frame) {
    engine->Renderer().Draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(engine->Renderer().PagesOnTheirWay()) << "decoded pages wait for no drawing";

  Place(*engine, "art/test#green", {-1, 1});
  const std::string path = ::testing::TempDir() + "/render_ahead.png";
  ASSERT_TRUE(engine->Renderer().Screenshot(path));
  Picture shot(path);
  ASSERT_TRUE(shot.Ok());
  ExpectColour(shot, 115, 22, {60, 200, 80}, 3, "green, from the page read ahead");
  EXPECT_EQ(engine->Log().ErrorCount(), 0u);
}

TEST(RenderScreenshot, WithoutGraphicsThereIsNothingToShoot) {
  auto engine = testing::MakeRenderEngine(false);
  EXPECT_TRUE(engine->Window().Ok());
  EXPECT_FALSE(engine->Window().HasDisplay());
  EXPECT_FALSE(engine->Renderer().Screenshot(::testing::TempDir() + "/render_none.png"));
  EXPECT_EQ(engine->Log().ErrorCount(), 1u);
}

}  // namespace
}  // namespace engine
