// A small reward screen animated in by its menu control, drawn offscreen by the real renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {
namespace {

/// The forest's parallax layers are baked at half a tile's pixels: twice their size fills the view.
constexpr float kLayerScale = 2;

// The dim fades in at once, the panel bounces up from below, the ribbon drops in, and the buttons
// follow; the green button beats. Texts are found by their English text and shown in Vietnamese.
constexpr const char* kRewardScreen = R"(
components:
  RectTransform: {}
  Canvas: {matchWidthOrHeight: 1}
  LanguageControl: {}
  MenuControl:
    unScaleTime: true
    items:
      - {item: Dim, delayShow: 0, delayHide: 0.3}
      - {item: Panel, delayShow: 0, delayHide: 0}
      - {item: Panel/Ribbon, delayShow: 0.2, delayHide: 0}
      - {item: Panel/Buttons, delayShow: 0.3, delayHide: 0}
children:
  Dim:
    components:
      RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      Image: {color: "#221450b3"}
      ItemActive: {}
  Panel:
    components:
      RectTransform: {sizeDelta: [780, 440]}
      Image: {sprite: "art/ui#panel", type: Sliced}
      ItemMove: {hidePos: [0, 900], showPos: [0, 40], showTime: 0.45, showType: PingPong, showForcePingPong: 40, hideTime: 0.3}
    children:
      Ribbon:
        components:
          RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], sizeDelta: [860, 170]}
          Image: {sprite: "art/ui#ribbon", type: Sliced}
          ItemMove: {hidePos: [0, -150], showPos: [0, 10], showTime: 0.3, showType: PingPong, showForcePingPong: 24, hideTime: 0.2}
        children:
          Title:
            components:
              RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], anchoredPosition: [0, -14], sizeDelta: [-240, -40]}
              UiText: {text: "Purchase successful", size: 68, bestFit: true, minSize: 30}
              LanguageTextUI: {format: Upper}
      Reward:
        components:
          RectTransform: {anchorMin: [0, 0.5], anchorMax: [1, 0.5], anchoredPosition: [0, -10], sizeDelta: [-120, 120]}
          Image: {sprite: "art/ui#row", type: Sliced}
        children:
          Coin:
            components:
              RectTransform: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], anchoredPosition: [80, 0], sizeDelta: [96, 96]}
              Image: {sprite: "art/forest#coin", preserveAspect: true}
          Amount:
            components:
              RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], anchoredPosition: [60, 0], sizeDelta: [-180, -20]}
              UiText: {text: "", size: 54, align: Left, wrap: false, bestFit: true, minSize: 28, color: "#7d4630", outlineWidth: 0, outlineDrop: 0}
      Buttons:
        components:
          RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], sizeDelta: [520, 150]}
          ItemMove: {hidePos: [0, 320], showPos: [0, 60], showTime: 0.3, showType: PingPong, showForcePingPong: 30, hideTime: 0.2}
        children:
          Home:
            components:
              RectTransform: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], pivot: [0, 0.5], sizeDelta: [170, 140]}
              Image: {sprite: "art/ui#neutral", type: Sliced}
              Button: {}
            children:
              Icon: {components: {RectTransform: {sizeDelta: [80, 80], anchoredPosition: [0, -6]}, Image: {sprite: "art/ui#icon-home", preserveAspect: true}}}
          Ok:
            components:
              RectTransform: {anchorMin: [1, 0.5], anchorMax: [1, 0.5], pivot: [1, 0.5], sizeDelta: [300, 140]}
              Image: {sprite: "art/ui#go", type: Sliced}
              Button: {}
              AnimHeartBeat: {partScale: [1.08, 0.97], minVelocity: 0.8, isDelay: true, minDelay: 0.4, unScaleTime: true}
            children:
              Icon: {components: {RectTransform: {sizeDelta: [84, 84], anchoredPosition: [0, -6]}, Image: {sprite: "art/ui#icon-check", preserveAspect: true}}}
)";

// Takes one screen through three phases in one engine: show in Vietnamese, hide, then show again
// in Arabic. State carries over between phases, so their order matters. The three pictures are
// written but not compared with anything; the checks read positions, active flags and texts
// instead.
TEST(MenuScreenshot, ARewardScreenAnimatesInAndOut) {
  // The last argument 0 keeps a driver already set in the environment, so a developer can still
  // watch the test in a real window. It has to come before the engine is built, since SDL reads
  // the variable when its video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::EngineConfig config;
  config.audio = false;
  config.width = 1280;
  config.height = 720;
  engine::Engine e(config, RegisterAllComponents);
  ASSERT_TRUE(e.Window().Ok()) << e.Window().Error();
  // The language is stored before the localized manager is instantiated. Nothing else in the test
  // selects Vietnamese, so the texts expected after the first show rest on this order.
  e.Settings().SetString(LocalizedManager::KEY_LANGUAGE, "Vietnamese");
  ASSERT_NE(e.Assets().Prefabs().Instantiate("prefabs/localized/localized_manager"), nullptr);
  e.CreateObject("Camera").Add<engine::Camera>().SetBackgroundColor({0.27f, 0.69f, 0.96f, 1});
  // The forest behind the screen, its four layers scaled up to fill the view.
  const char* layers[] = {"sky", "far", "mid", "near"};
  // The index is also the sorting order, so the array runs from back to front: sky gets 0 and near
  // gets 3. The count 4 must match the array.
  for (int i = 0; i < 4; ++i) {
    engine::Object& layer = e.CreateObject(layers[i]);
    layer.SetLocalScale({kLayerScale, kLayerScale});
    auto& sprite = layer.Add<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite.SetSprite(std::string("art/forest#") + layers[i]));
    sprite.SetSortingOrder(i);
  }

  std::string error;
  auto prefab = e.Assets().Prefabs().Parse(kRewardScreen, "reward.yaml", error);
  ASSERT_TRUE(prefab) << error;
  engine::Object* screen = e.Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  ASSERT_NE(screen, nullptr) << error;
  // Amount has no LanguageTextUI in the prefab, so the test translates the pattern itself and puts
  // +50 in place of {0}.
  screen->FindPath("Panel/Reward/Amount")
      ->Find<engine::UiText>()
      ->SetText(LocalizedManager::Format("YOU GET {0}", {"+50"}));
  auto& menu = *screen->Find<MenuControl>();
  e.RunFrame(true);

  // The game is paused behind the screen: only unscaled time moves it.
  e.SetTimeScale(0);
  // The callback writes to this local by reference, so the flag must outlive the show. The frame
  // loops below poll it.
  bool shown = false;
  menu.Changing_Show(0, [&] { shown = true; });
  // At 60 frames a second, 14 frames are about 0.23 s: inside the panel's 0.45 s slide, past the
  // ribbon's 0.2 s delay and before the buttons' 0.3 s one.
  for (int i = 0; i < 14; ++i) e.RunFrame(true);
  const std::string dir = ::testing::TempDir();
  ASSERT_TRUE(e.Renderer().Screenshot(dir + "/menu_showing.png"));
  // Positive y lies below the resting place. The panel runs from 900 past 40 to 0 and back, 940 px
  // in 0.45 s, so after 0.23 s it is still near 410.
  const float rising = screen->FindPath("Panel")->Find<engine::RectTransform>()->AnchoredPosition().y;
  EXPECT_GT(rising, 40);
  // Passes if the buttons are still inactive or still away from their showPos of 60; being active
  // and in place this early would mean their delay was skipped.
  EXPECT_FALSE(screen->FindPath("Panel/Buttons")->ActiveSelf() &&
               screen->FindPath("Panel/Buttons")->Find<engine::RectTransform>()->AnchoredPosition().y == 60);

  // The buttons finish last, at 0.3 s delay plus 0.3 s slide, or about 22 frames from here. The
  // limit of 90 turns a lost callback into a failure instead of an endless loop.
  for (int i = 0; i < 90 && !shown; ++i) e.RunFrame(true);
  EXPECT_TRUE(shown);
  ASSERT_TRUE(e.Renderer().Screenshot(dir + "/menu_shown.png"));
  // The prefab's English text was looked up and then put in capitals by the Upper format, which
  // must also handle the accented letters.
  EXPECT_EQ(screen->FindPath("Panel/Ribbon/Title")->Find<engine::UiText>()->GetText(), "MUA THÀNH CÔNG");
  EXPECT_EQ(screen->FindPath("Panel/Reward/Amount")->Find<engine::UiText>()->GetText(), "BẠN NHẬN ĐƯỢC +50");

  bool hidden = false;
  menu.Changing_Hide(0, [&] { hidden = true; });
  for (int i = 0; i < 90 && !hidden; ++i) e.RunFrame(true);
  EXPECT_TRUE(hidden);
  // Dim has a delayHide of 0.3 s and the panel slides out for 0.3 s, so the callback must wait for
  // both before these flags are read.
  EXPECT_FALSE(screen->FindPath("Dim")->ActiveSelf());
  EXPECT_FALSE(screen->FindPath("Panel")->ActiveSelf());

  // Again in Arabic: the title takes the Arabic face, and the number stays 50 inside the text.
  LocalizedManager::Instance()->SetCurrentLanguage(SystemLanguage::Arabic);
  // The amount was formatted once as plain text and does not follow the language change, so it is
  // formatted again. The title gets no such call: its LanguageTextUI has to update it.
  screen->FindPath("Panel/Reward/Amount")
      ->Find<engine::UiText>()
      ->SetText(LocalizedManager::Format("YOU GET {0}", {"+50"}));
  // The flag is still true from the first show; without this reset the loop below would run no
  // frames and the picture would show a hidden screen.
  shown = false;
  menu.Changing_Show(0, [&] { shown = true; });
  for (int i = 0; i < 90 && !shown; ++i) e.RunFrame(true);
  ASSERT_TRUE(e.Renderer().Screenshot(dir + "/menu_arabic.png"));
  auto* title = screen->FindPath("Panel/Ribbon/Title")->Find<engine::UiText>();
  EXPECT_EQ(title->GetText(), "تم الشراء بنجاح");
  // The test never sets a font, so the face must have changed along with the language.
  EXPECT_EQ(title->Font().Path(), "NotoSansArabic");
  // Checked last so that it covers the three phases: an error logged on the way fails the test
  // even if the texts came out right.
  EXPECT_EQ(e.Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace nubo
