#include "toolkit/camera/camera_rect.h"

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "support/test_engine.h"

namespace nubo {
namespace {

engine::Object& MakeCamera(engine::Engine& engine, const char* name, engine::Vec2 at) {
  engine::Object& o = engine.CreateObject(name);
  o.SetPosition(at);
  o.Add<engine::Camera>();
  o.Add<CameraRect>();
  return o;
}

TEST(CameraRect, MeasuresTheViewOfA16By9Screen) {
  auto engine = testing_support::MakeLogicEngine();
  engine->Window().Resize(1920, 1080);
  CameraRect& rect = *MakeCamera(*engine, "Camera", {20, 3}).Find<CameraRect>();
  EXPECT_FLOAT_EQ(rect.OrthographicSize(), 5);
  EXPECT_FLOAT_EQ(rect.Height(), 10);
  EXPECT_NEAR(rect.Width(), 17.7778f, 1e-4f);
  EXPECT_NEAR(rect.Left(), 20 - 8.8889f, 1e-4f);
  EXPECT_NEAR(rect.Right(), 20 + 8.8889f, 1e-4f);
  EXPECT_FLOAT_EQ(rect.Top(), 8);
  EXPECT_FLOAT_EQ(rect.Bot(), -2);
  EXPECT_EQ(rect.TopLeft(), (engine::Vec2{rect.Left(), 8}));
  EXPECT_EQ(rect.BotRight(), (engine::Vec2{rect.Right(), -2}));
  // Narrow and wide screens keep the height and change the width.
  engine->Window().Resize(1024, 768);
  EXPECT_NEAR(rect.Width(), 13.3333f, 1e-4f);
  engine->Window().Resize(2520, 1080);
  EXPECT_NEAR(rect.Width(), 23.3333f, 1e-4f);
}

TEST(CameraRect, WithoutACameraMeasuresNothing) {
  auto engine = testing_support::MakeLogicEngine();
  CameraRect& rect = engine->CreateObject("Bare").Add<CameraRect>();
  EXPECT_EQ(rect.OrthographicSize(), 0);
  EXPECT_EQ(rect.Width(), 0);
}

TEST(CameraRect, TheInstanceFollowsTheRoomTheHeroIsIn) {
  auto engine = testing_support::MakeLogicEngine();
  engine::Object& roomA = MakeCamera(*engine, "A", {0, 0});
  engine::Object& roomB = MakeCamera(*engine, "B", {50, 0});
  EXPECT_EQ(CameraRect::Instance(), roomB.Find<CameraRect>());
  // The hero goes back to room A: B's camera is switched off and A's on again.
  roomB.SetActive(false);
  roomA.SetActive(false);
  roomA.SetActive(true);
  EXPECT_EQ(CameraRect::Instance(), roomA.Find<CameraRect>());
  // Destroying another camera leaves the instance alone; destroying it clears it.
  roomB.DestroyImmediate();
  EXPECT_EQ(CameraRect::Instance(), roomA.Find<CameraRect>());
  roomA.DestroyImmediate();
  EXPECT_EQ(CameraRect::Instance(), nullptr);
}

}  // namespace
}  // namespace nubo
