// Canvas scaling by the screen's shape: the nearest template, ties to the wider, and the screens past them
// all.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/platform/window.h"
#include "support/test_engine.h"
#include "toolkit/camera/fix_resolution_canvas.h"

namespace nubo {
namespace {

TEST(CameraCanvas, TakesTheMatchOfTheNearestScreenShape) {
  auto engine = testing_support::MakeLogicEngine();
  std::string error;
  // Out of order on purpose: they are sorted by aspect.
  auto prefab = engine->Assets().Prefabs().Parse(
      "components:\n"
      "  Canvas: {matchWidthOrHeight: 0.25}\n"
      "  FixResolutionCanvas:\n"
      "    isDebug: false\n"
      "    screenTemplates:\n"
      "      - {screenWidth: 2000, screenHeight: 1000, canvasScalerMatch: 1}\n"
      "      - {screenWidth: 1024, screenHeight: 768, canvasScalerMatch: 0}\n"
      "      - {screenWidth: 1500, screenHeight: 1000, canvasScalerMatch: 0.5}\n",
      "canvas.yaml", error);
  ASSERT_NE(prefab, nullptr) << error;
  engine::Object* o = engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  ASSERT_NE(o, nullptr) << error;
  auto& fix = *o->Find<FixResolutionCanvas>();
  auto& canvas = *o->Find<engine::Canvas>();
  EXPECT_FLOAT_EQ(fix.ScreenTemplates()[0].ScreenAspect(), 1024.f / 768);
  EXPECT_EQ(fix.ScreenTemplates()[2].Name(), "Screen 2000/1000");
  struct Case {
    int width, height;
    int index;
    float match;
  };
  for (const Case& c : {Case{1600, 1000, 1, 0.5f},   // 1.6: nearer 1.5 than 2
                        Case{2160, 1000, -1, 0.5f},  // wider than all: the match stays as it was
                        Case{1400, 1000, 0, 0},      // 1.4: 0.067 from 4:3, 0.1 from 1.5
                        Case{1200, 1000, 0, 0},      // below them all: the first
                        Case{3000, 2000, 1, 0.5f},   // exactly one
                        Case{1750, 1000, 2, 1}}) {   // halfway between two: the wider
    engine->Window().Resize(c.width, c.height);
    testing_support::RunFrames(*engine, 1);
    EXPECT_EQ(fix.GetFactorIndex(), c.index) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(canvas.MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace nubo
