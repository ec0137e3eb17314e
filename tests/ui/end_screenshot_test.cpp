// Every end-of-level screen and popup drawn over the forest by the real renderer, at 4:3, 16:9 and
// 21:9 and in English, German, Arabic and Japanese: each button whole on screen and big enough for
// a finger, each text of the default language translated. The pictures are left in the test's
// temporary folder for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "data/game_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/ui/menu_control.h"
#include "ui/endlevel/game_reward_ui.h"
#include "ui/endlevel/game_victory_ui.h"
#include "ui/endlevel/unlock_skin_ui.h"
#include "ui/popups/coming_soon_ui.h"
#include "ui/popups/push_game_ui.h"
#include "ui/popups/rate_ui.h"
#include "ui/popups/update_ui.h"

namespace nubo {
namespace {

// The forest layers give the screens a realistic background in the pictures. The nodes below them
// keep the names that the ../ references and the FindPath calls use, so a rename has to be made in
// all three places.
constexpr const char* kScene = R"(
children:
  Camera:
    components:
      Camera: {orthographicSize: 5, backgroundColor: "#45b0f5"}
  Sky: {scale: 2, components: {SpriteRenderer: {sprite: "art/forest#sky", sortingLayer: Background, sortingOrder: 0}}}
  Far: {position: [0, -0.4], scale: 2, components: {SpriteRenderer: {sprite: "art/forest#far", sortingLayer: Background, sortingOrder: 1}}}
  Mid: {position: [0, -0.9], scale: 2, components: {SpriteRenderer: {sprite: "art/forest#mid", sortingLayer: Background, sortingOrder: 2}}}
  Near: {position: [0, -1.3], scale: 2, components: {SpriteRenderer: {sprite: "art/forest#near", sortingLayer: Background, sortingOrder: 3}}}
  Ground: {position: [0, -2.96], components: {SpriteRenderer: {sprite: "art/forest#ground-top-0", drawMode: Tiled, size: [30, 0.68]}}}
  Soil: {position: [0, -4.32], components: {SpriteRenderer: {sprite: "art/forest#ground-fill-0", drawMode: Tiled, size: [30, 2.04]}}}
  Data:
    extends: prefabs/data/data_manager
    components:
      GameData:
        maps:
          - folderName: 1_The_Forest
            mapAvatar: art/forest#near
            levels: [{templateName: 1_Lv}, {templateName: 2_Lv}, {templateName: 3_Lv}]
  Localized: {extends: prefabs/localized/localized_manager}
  Language: {components: {LanguageControl: {}}}
  UnlockSkinUI: {extends: prefabs/ui/unlock_skin_ui, components: {UnlockSkinUI: {messageUI: ../MessageUI}}}
  GameRewardUI:
    extends: prefabs/ui/game_reward_ui
    components: {GameRewardUI: {messageUI: ../MessageUI, gameVictoryUI: ../GameVictoryUI}}
  GameVictoryUI:
    extends: prefabs/ui/game_victory_ui
    components:
      GameVictoryUI: {pushGameUI: ../PushGameUI, rateUI: ../RateUI, messageUI: ../MessageUI, comingSoonUI: ../ComingSoonUI}
  RateUI: {extends: prefabs/ui/rate_ui}
  PushGameUI: {extends: prefabs/ui/push_game_ui, components: {PushGameUI: {messageUI: ../MessageUI}}}
  ComingSoonUI: {extends: prefabs/ui/coming_soon_ui}
  UpdateUI: {extends: prefabs/ui/update_ui}
  MessageUI: {extends: prefabs/ui/message_ui}
)";

/// No text under `root` is left in the default language, and every button lies whole in the
/// window and measures at least 90 canvas units.
void CheckShown(engine::Engine& e, engine::Object& root, bool translated, int height,
                const std::string& where) {
  // The canvas is 1080 units high whatever the window is. At a height of 1080 one pixel is one
  // unit; at 540 a button of 50 pixels would count as 100 units.
  const float toCanvas = 1080.f / static_cast<float>(height);
  // A std::function, because the lambda calls itself for the children and so needs a name with a
  // known type.
  std::function<void(engine::Object&)> visit = [&](engine::Object& object) {
    // An inactive object ends the walk down its branch, so hidden buttons and texts are not
    // judged.
    if (!object.ActiveInHierarchy()) return;
    engine::Rect r;
    if (object.Find<engine::Button>() && e.Ui().WindowRect(object, r)) {
      EXPECT_GE(r.x, 0) << where << " " << object.Path();
      EXPECT_GE(r.y, 0) << where << " " << object.Path();
      // The half pixel allows for rounding at the right and bottom edges.
      EXPECT_LE(r.x + r.w, static_cast<float>(e.Window().Width()) + 0.5f) << where << " " << object.Path();
      EXPECT_LE(r.y + r.h, static_cast<float>(height) + 0.5f) << where << " " << object.Path();
      // The shorter side is measured, so a long, flat button fails too.
      EXPECT_GE(std::min(r.w, r.h) * toCanvas, 90) << where << " " << object.Path();
    }
    if (const auto* text = object.Find<engine::UiText>(); text && translated) {
      // A default-language text still on screen reads otherwise in this language.
      EXPECT_EQ(LocalizedManager::Language(text->GetText()), text->GetText())
          << where << " untranslated: " << text->GetText();
    }
    for (const auto& child : object.Children()) visit(*child);
  };
  visit(root);
}

/// Runs the screens on without drawing, then draws one frame.
void Settle(engine::Engine& e, float seconds) {
  // Undrawn frames keep the wait cheap. The last one is drawn, so that a screenshot taken next
  // shows the current state.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e.RunFrame(false);
  e.RunFrame(true);
}

/// A screen shape.
struct Shape {
  const char* name;
  // In pixels, for a height fixed at 1080: 4:3 gives 1440, 16:9 gives 1920 and 21:9 gives 2520.
  int width;
};

/// A language the screens are shown in.
struct Language {
  SystemLanguage language;
  const char* name;
};

/// One shape in one language, each in a game of its own so that they run side by side.
class EndScreenshot : public ::testing::TestWithParam<std::tuple<Shape, Language>> {};

TEST_P(EndScreenshot, EveryScreenFitsAndSpeaksTheLanguage) {
  // Has to be set before the engine opens its window. The last argument keeps a driver already
  // chosen in the environment, so the test can still be run in a visible window.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string dir = ::testing::TempDir();
  const auto& [shape, spoken] = GetParam();
  // A plain copy for the lambda below: before C++20 a lambda can't capture a structured binding.
  const SystemLanguage language = spoken.language;
  engine::EngineConfig config;
  config.audio = false;
  config.width = shape.width;
  config.height = 1080;
  engine::Engine e(config, RegisterAllComponents);
  ASSERT_TRUE(e.Window().Ok()) << e.Window().Error();
  Tolvik::Quen_Manager::SetRate(true);  // each popup is shown on its own below
  auto remote = RemoteConfigData::Parse(
      R"({"code":"0","data":{"Android_Version":"1.4.2","Android_Update_Message_New":"1.6."}})");
  ASSERT_TRUE(remote);
  RemoteConfigManager::SetConfig(*remote);
  std::string error;
  auto prefab = e.Assets().Prefabs().Parse(kScene, "end_screens.yaml", error);
  ASSERT_TRUE(prefab) << error;
  engine::Object* scene = e.Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  ASSERT_TRUE(scene) << error;
  e.RunFrame(true);
  GameData::Set_CurrentLevel(1);

  // The manager comes from the scene's Localized node, so the language can be set only after the
  // scene exists. It is set before any screen is shown, so that each one opens in it.
  LocalizedManager::Instance()->SetCurrentLanguage(language);
  GameData::Level_SetSelect(1);
  const std::string tag = std::string(shape.name) + "-" + spoken.name;
  // Takes the frame last drawn, so a Settle has to come before each call. The names come out like
  // "unlock-4x3-German.png", which keeps the twelve runs apart in one folder.
  const auto shot = [&](const char* screen, const char* shotName) {
    engine::Object& root = *scene->FindPath(screen);
    // The translation check is skipped for English, the default language, whose texts are meant to
    // stay as they are.
    CheckShown(e, root, language != SystemLanguage::English, 1080, tag + " " + shotName);
    ASSERT_TRUE(e.Renderer().Screenshot(dir + "/" + shotName + "-" + tag + ".png"));
  };
  // Waits after the hide so that the closing screen isn't in the next picture.
  const auto hide = [&](const char* screen) {
    scene->FindPath(screen)->Find<MenuControl>()->Changing_Hide(0);
    Settle(e, 0.6f);
  };

  scene->FindPath("UnlockSkinUI")->Find<UnlockSkinUI>()->Show({});
  // Long enough for the delayed close button to be out, so its place and size are checked as well.
  Settle(e, 2.5f);
  shot("UnlockSkinUI", "unlock");
  hide("UnlockSkinUI");

  scene->FindPath("GameRewardUI")->Find<GameRewardUI>()->Show(nullptr, 0, 0, 0, false, 0);
  // One second in, the highlight is still running; six seconds later the choice is open. The two
  // shots check different sets of buttons and texts of the same screen.
  Settle(e, 1);
  shot("GameRewardUI", "roulette");
  Settle(e, 6);
  shot("GameRewardUI", "roulette-choice");
  hide("GameRewardUI");

  scene->FindPath("GameVictoryUI")->Find<GameVictoryUI>()->Show(nullptr, 14920, 9800, 3, false, 0);
  // The buttons come at the end of the victory routine, so a shorter wait would leave them
  // unchecked.
  Settle(e, 9);
  shot("GameVictoryUI", "victory");

  // The victory screen stays open under the popups that follow, as it does in play, and is hidden
  // last.
  scene->FindPath("RateUI")->Find<RateUI>()->Show();
  Settle(e, 3);
  shot("RateUI", "rate");
  hide("RateUI");
  scene->FindPath("PushGameUI")->Find<PushGameUI>()->Show(2);
  Settle(e, 3);
  shot("PushGameUI", "push");
  hide("PushGameUI");
  scene->FindPath("UpdateUI")->Find<UpdateUI>()->Show({});
  Settle(e, 3);
  shot("UpdateUI", "update");
  hide("UpdateUI");
  scene->FindPath("ComingSoonUI")->Find<ComingSoonUI>()->Show();
  Settle(e, 1);
  shot("ComingSoonUI", "soon");
  hide("ComingSoonUI");
  hide("GameVictoryUI");
  // Counts the errors of the whole run, so one logged by any screen above fails the test even if
  // its picture looks right.
  EXPECT_EQ(e.Log().ErrorCount(), 0u) << tag;
}

// Three shapes by four languages make twelve tests, each with its own engine.
INSTANTIATE_TEST_SUITE_P(
    Looks, EndScreenshot,
    ::testing::Combine(::testing::Values(Shape{"4x3", 1440}, Shape{"16x9", 1920}, Shape{"21x9", 2520}),
                       ::testing::Values(Language{SystemLanguage::English, "English"},
                                         Language{SystemLanguage::German, "German"},
                                         Language{SystemLanguage::Arabic, "Arabic"},
                                         Language{SystemLanguage::Japanese, "Japanese"})),
    [](const ::testing::TestParamInfo<std::tuple<Shape, Language>>& look) {
      // Joined by an underscore, as GoogleTest allows only letters, digits and underscores in
      // these names: "4x3_German".
      return std::string(std::get<0>(look.param).name) + "_" + std::get<1>(look.param).name;
    });

}  // namespace
}  // namespace nubo
