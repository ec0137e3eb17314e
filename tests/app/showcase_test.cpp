// The engine on one screen, through the real renderer offscreen: the rigged hero running in the forest
// and outlined interface text in six scripts (showcase-*.png in the temporary folder).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/picture.h"

namespace {

// The text extends the intro scene: it turns Title off and adds a Lines column stretched over its
// whole parent. Six rows of 110 with five gaps of 8 and the padding of 40 above and below need 6 *
// 110 + 5 * 8 + 80 = 780 units of height, so a further row has to find 118 more. The Korean,
// Japanese and Chinese rows each name a font of their own; the other three use the default one.
constexpr const char* kShowcase = R"(
extends: scenes/intro
children:
  Canvas:
    children:
      Title: {active: false}
      Lines:
        components:
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], anchoredPosition: [0, 0], sizeDelta: [0, 0]}
          VerticalLayoutGroup: {padding: {left: 60, right: 60, top: 40, bottom: 40}, spacing: 8}
        children:
          Arabic: {components: {RectTransform: {sizeDelta: [1800, 110]}, UiText: {text: "لديك 120 قطعة نقدية", size: 80, align: Center}}}
          Vietnamese: {components: {RectTransform: {sizeDelta: [1800, 110]}, UiText: {text: "Chơi tiếp nào, bạn ơi!", size: 80, align: Center}}}
          Russian: {components: {RectTransform: {sizeDelta: [1800, 110]}, UiText: {text: "Уровень пройден!", size: 80, align: Center}}}
          Korean: {components: {RectTransform: {sizeDelta: [1800, 110]}, UiText: {text: "레벨 완료!", size: 80, align: Center, font: NotoSansCJK-KR}}}
          Japanese: {components: {RectTransform: {sizeDelta: [1800, 110]}, UiText: {text: "ステージクリア！", size: 80, align: Center, font: NotoSansCJK-JP}}}
          Chinese: {components: {RectTransform: {sizeDelta: [1800, 110]}, UiText: {text: "关卡完成！", size: 80, align: Center, font: NotoSansCJK-SC}}}
)";

TEST(Showcase, HeroInMotionAndTextInSixScripts) {
  // Set before the engine opens its window, because SDL reads the variable when video starts. The
  // last argument, 0, keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::EngineConfig config;
  config.audio = false;
  config.width = 1280;
  config.height = 720;
  auto game = nubo::MakeEngine(config);
  ASSERT_TRUE(game->Window().Ok()) << game->Window().Error();
  std::string error;
  auto prefab = game->Assets().Prefabs().Parse(kShowcase, "showcase.yaml", error);
  ASSERT_NE(prefab, nullptr) << error;
  ASSERT_NE(game->Assets().Prefabs().Instantiate(*prefab, nullptr, error), nullptr) << error;

  const std::string first = ::testing::TempDir() + "showcase-1.png";
  const std::string second = ::testing::TempDir() + "showcase-2.png";
  for (int i = 0; i < 10; ++i) game->RunFrame(false);
  ASSERT_TRUE(game->Renderer().Screenshot(first));
  // These frames separate the two pictures; without them the hero would have no time to change his
  // pose.
  for (int i = 0; i < 7; ++i) game->RunFrame(false);
  ASSERT_TRUE(game->Renderer().Screenshot(second));
  // Only the running hero moves between the two pictures: some pixels change, but few.
  const int differ = testing_support::Picture(first).DifferentPixels(testing_support::Picture(second));
  // The lower bound catches a hero who stands still or is not drawn.
  EXPECT_GT(differ, 500);
  // The upper bound is a twentieth of the window, 1280 * 720 / 20 = 46080 pixels. Text or
  // background that shifted between the pictures would push the count towards it.
  EXPECT_LT(differ, 1280 * 720 / 20);
  EXPECT_EQ(game->Log().ErrorCount(), 0u);
}

}  // namespace
