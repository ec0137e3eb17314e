#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

TEST(RenderScreenshot, DrawsSpritesOffscreen) {
  auto engine = testing::MakeRenderEngine(true, 320, 180);
  ASSERT_TRUE(engine->Window().Ok()) << engine->Window().Error();
  Object& cam = engine->CreateObject("Camera");
  cam.Add<Camera>().SetOrthographicSize(2);
  Object& red = engine->CreateObject("Red");
  auto& r = red.Add<SpriteRenderer>();
  ASSERT_TRUE(r.SetSprite("art/test#red"));
  engine->RunFrame(false);
  const std::string path = ::testing::TempDir() + "/render_shot.png";
  ASSERT_TRUE(engine->Renderer().Screenshot(path));
}

}  // namespace
}  // namespace engine
