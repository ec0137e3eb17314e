// A dialog of widgets built from prefab text, drawn offscreen by the real renderer and read back.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/picture.h"

#include <array>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/components.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace engine::testing {
namespace {

using testing_support::ExpectColour;
using testing_support::Picture;

// Built from the tests directory that the build passes in as a macro, so the test finds its
// sprites whatever directory it is started from.
std::string UiFixtures() {
  return (std::filesystem::path(NUBO_ENGINE_TESTS_DIR) / "ui" / "fixtures").string();
}

// A victory-like dialog on a 1280 x 720 window: the canvas is 1920 x 1080, drawn at 2/3.
constexpr const char* kDialog = R"(
components:
  RectTransform: {}
  Canvas: {matchWidthOrHeight: 1}
children:
  Dim:
    components:
      RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      Image: {color: "#221450b3"}
  Dialog:
    components:
      RectTransform: {sizeDelta: [960, 720]}
      Image: {sprite: "art/ui#panel", type: Sliced}
    children:
      Stars:
        components:
          RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0.5], anchoredPosition: [0, 40], sizeDelta: [560, 170]}
          HorizontalLayoutGroup: {spacing: 30, childAlignment: MiddleCenter}
        children:
          One: {components: {RectTransform: {sizeDelta: [140, 140]}, Image: {sprite: "art/ui#star", preserveAspect: true}}}
          Two:
            scale: [1.3, 1.3]
            components: {RectTransform: {sizeDelta: [140, 140]}, Image: {sprite: "art/ui#star", preserveAspect: true}}
          Three: {components: {RectTransform: {sizeDelta: [140, 140]}, Image: {sprite: "art/ui#star", color: "#8a7f9aff", preserveAspect: true}}}
      Rows:
        components:
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], anchoredPosition: [0, 150], sizeDelta: [-120, 0]}
          VerticalLayoutGroup: {spacing: 16, childControlWidth: true, fitContent: true}
        children:
          Coins:
            components: {RectTransform: {sizeDelta: [0, 80]}, Image: {sprite: "art/ui#row", type: Sliced}}
            children:
              Icon: {components: {RectTransform: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], anchoredPosition: [50, 0], sizeDelta: [64, 64]}, Image: {sprite: "art/ui#star"}}}
              Label: {components: {RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], anchoredPosition: [60, 0], sizeDelta: [-160, 0]}, UiText: {text: Coins, size: 44, color: "#7d4630ff", outlineWidth: 0, outlineDrop: 0, align: Left}}}
              Value: {components: {RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-60, 0]}, UiText: {text: "36", size: 44, color: "#7d4630ff", outlineWidth: 0, outlineDrop: 0, align: Right}}}
          Progress:
            components: {RectTransform: {sizeDelta: [0, 80]}, Image: {sprite: "art/ui#row", type: Sliced}}
            children:
              Fill:
                components:
                  RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-24, -24]}
                  Image: {sprite: "art/ui#bar", type: Filled, fillAmount: 0.65}
      Timer:
        components:
          RectTransform: {anchorMin: [1, 0], anchorMax: [1, 0], anchoredPosition: [-110, 110], sizeDelta: [110, 110]}
          Image: {sprite: "art/ui#disc", color: "#ffc226ff", type: Filled, fillMethod: Radial360, fillOrigin: Top, fillAmount: 0.7}
          Outline: {effectDistance: [4, 4]}
      List:
        components:
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], anchoredPosition: [0, 350], sizeDelta: [-120, 170]}
          Image: {color: "#e9c78cff"}
          Mask: {}
          ScrollRect: {content: Content, horizontal: false}
        children:
          Content:
            components:
              RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], anchoredPosition: [0, -50], sizeDelta: [0, 0]}
              VerticalLayoutGroup: {spacing: 10, padding: {top: 10, left: 10, right: 10}, childControlWidth: true, fitContent: true}
            children:
              A: {components: {RectTransform: {sizeDelta: [0, 70]}, Image: {sprite: "art/ui#neutral", type: Sliced}}}
              B: {components: {RectTransform: {sizeDelta: [0, 70]}, Image: {sprite: "art/ui#advert", type: Sliced}}}
              C: {components: {RectTransform: {sizeDelta: [0, 70]}, Image: {sprite: "art/ui#go", type: Sliced}}}
      Buttons:
        components:
          RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -50], sizeDelta: [820, 140]}
          HorizontalLayoutGroup: {spacing: 30, childAlignment: MiddleCenter}
        children:
          Home: {components: {RectTransform: {sizeDelta: [150, 140]}, Image: {sprite: "art/ui#neutral", type: Sliced}, Button: {}}}
          Advert: {components: {RectTransform: {sizeDelta: [250, 140]}, Image: {sprite: "art/ui#advert", type: Sliced}, Button: {interactable: false}}}
          Next:
            components: {RectTransform: {sizeDelta: [330, 140]}, Image: {sprite: "art/ui#go", type: Sliced}, Button: {key: Return}}
            children:
              Label: {components: {RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, -20]}, UiText: {text: Next, size: 64}}}
)";

// At 100 pixels per unit the 200 x 100 canvas is 2 x 1 world units. The panel stretches over all
// of it. The label is 200 - 70 = 130 wide and shifted 30 to the right, so it spans 65 to 195 and
// stays off the star's centre at 55.
constexpr const char* kBubble = R"(
components:
  RectTransform: {sizeDelta: [200, 100]}
  Canvas: {mode: World, pixelsPerUnit: 100}
children:
  Panel:
    components:
      RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      Image: {sprite: "art/ui#go", type: Sliced}
    children:
      Star: {components: {RectTransform: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], anchoredPosition: [55, 0], sizeDelta: [70, 70]}, Image: {sprite: "art/ui#star"}}}
      Label: {components: {RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], anchoredPosition: [30, 0], sizeDelta: [-70, 0]}, UiText: {text: "Hi!", size: 40}}}
)";

// Both prefabs are parsed from the strings above, a few frames lay them out, and single pixels of
// the saved shot are compared with colours worked out by hand. The sample points depend on the
// layout numbers in the prefab text: changing a size, an offset or the window size means working
// them out again.
TEST(UiScreenshot, ADialogOfWidgetsDrawsOffscreen) {
  EngineConfig cfg;
  cfg.audio = false;
  cfg.width = 1280;
  cfg.height = 720;
  cfg.bakedDir = UiFixtures();
  Engine engine(cfg, RegisterEngineComponents);
  // An assertion, not a skip: a machine that cannot open the window fails here, with the window's
  // own message, before anything uses the renderer.
  ASSERT_TRUE(engine.Window().Ok()) << engine.Window().Error();

  // The same loader and error string serve both prefabs. Each step is asserted before its result
  // is dereferenced, so a mistake in the text ends the test with the loader's message.
  PrefabLoader& loader = engine.Assets().Prefabs();
  std::string error;
  auto prefab = loader.Parse(kDialog, "dialog.yaml", error);
  ASSERT_TRUE(prefab) << error;
  Object* root = loader.Instantiate(*prefab, nullptr, error);
  ASSERT_NE(root, nullptr) << error;

  // A speech bubble in the world, beside the dialog and under its dim: 2 x 1 units at (-6.5, 2).
  Object& eye = engine.CreateObject("Camera");
  // In bytes this is 69, 176, 245 (0.27 x 255 = 68.85, and so on), the sky colour that the first
  // sample expects under the dim.
  eye.Add<Camera>().SetBackgroundColor({0.27f, 0.69f, 0.96f, 1});
  auto bubblePrefab = loader.Parse(kBubble, "bubble.yaml", error);
  ASSERT_TRUE(bubblePrefab) << error;
  // Given no parent, so the dialog's canvas does not scale or move it; its place comes from the
  // world position set below.
  Object* bubble = loader.Instantiate(*bubblePrefab, nullptr, error);
  ASSERT_NE(bubble, nullptr) << error;
  // The window's centre (640, 360) is the world origin for this camera. At 72 pixels a unit the
  // bubble's centre falls at x 640 - 6.5 x 72 = 172 and y 360 - 2 x 72 = 216.
  bubble->SetPosition({-6.5f, 2});

  // Hold the next button with the key, so it shows pressed, and let the frames lay everything out.
  engine.Input().KeyEvent("Return", true);
  // The key is not released before the shot, since letting go would end the pressed look and count
  // as a click.
  for (int i = 0; i < 3; ++i) engine.RunFrame(false);

  // The shot goes through a real file: the renderer writes it and Picture reads it back, so a
  // failed write must stop the test before an older file of that name could be read.
  const std::string path = ::testing::TempDir() + "/ui_dialog.png";
  ASSERT_TRUE(engine.Renderer().Screenshot(path));
  Picture shot(path);
  ASSERT_TRUE(shot.Ok());
  // Window pixels are 2/3 of canvas pixels; the dialog spans 480..1440 x 180..900 of the canvas.
  // 72 window pixels a unit: the sky, and the bubble from x 100 to 244 and y 180 to 252, both dimmed.
  auto dimmed = [](std::array<int, 3> c) {
    // The colour of the prefab's Dim image, #221450b3; its alpha b3 is 179 of 255, about 0.7.
    const std::array<int, 3> dim{0x22, 0x14, 0x50};  // at 70%
    // Three parts of the colour to seven of the dim, in whole numbers. The sky's red gives (69 x 3
    // + 34 x 7) / 10 = 44; the dropped fraction is less than one step of colour.
    for (std::size_t i = 0; i < 3; ++i) c[i] = (c[i] * 3 + dim[i] * 7) / 10;
    return c;
  };
  // Far from the dialog, which starts at x 320 and y 120 in the window, and from the bubble, so
  // only sky and dim meet here.
  ExpectColour(shot, 20, 20, dimmed({69, 176, 245}), 6, "the sky under the dim");
  // Close to the left edge of the star's rectangle, which begins near x 114, where the panel is
  // expected to show beside the star's shape.
  ExpectColour(shot, 115, 225, dimmed({0x78, 0xd8, 0x3d}), 6, "the bubble's face under the dim");
  // The star's centre is 55 canvas pixels in, so at x 100 + 0.55 x 72, about 140. The label's
  // rectangle starts near x 147, so no letter can cover this point.
  ExpectColour(shot, 140, 218, dimmed({0xf5, 0xb0, 0x40}), 6, "the star at the bubble's left");
  // Canvas (630, 225): left of the row of stars, which starts at 680, and above the rows, which
  // start at 330, so the panel is bare here.
  ExpectColour(shot, 420, 150, {0xff, 0xf7, 0xe0}, 6, "the dialog's paper");
  // Canvas y 207, 27 below the dialog's top edge. The line is part of the sliced border, so this
  // also catches a border drawn at the wrong size.
  ExpectColour(shot, 420, 138, {0x38, 0x20, 0x4a}, 6, "the dialog's inner ink line");
  // The bar fills 0.65 of the row (canvas 552..1368 across, 426..506 down).
  ExpectColour(shot, 500, 318, {0xff, 0xd5, 0x3c}, 6, "the filled part of the bar");
  // The fill ends at canvas x 552 + 0.65 x 816 = 1082, or 722 in the window. This point is past
  // that but still inside the row, which runs to 920.
  ExpectColour(shot, 800, 318, {0xf6, 0xde, 0xb0}, 6, "the row past the fill");
  // The list is clipped to its mask: its third row stops at the mask's bottom edge.
  ExpectColour(shot, 640, 462, {98, 203, 53}, 6, "the green row inside the list");
  // Canvas y 705. The mask ends at 530 + 170 = 700, while the third row spans 650 to 720, so
  // without clipping this pixel would be green. The buttons start at 710 and do not reach it. The
  // content's offset of -50 is within its scroll range, so it has no end to spring back from.
  ExpectColour(shot, 640, 470, {0xff, 0xf1, 0xd0}, 6, "the paper under the list's edge");
}

}  // namespace
}  // namespace engine::testing
