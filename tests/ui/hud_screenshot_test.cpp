// The HUD over the forest, the toast and the boss bar up, drawn offscreen by the real renderer;
// and the loading bar over play.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game.h"
#include "data/user_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "ui/frame/loading_ui.h"
#include "ui/frame/message_ui.h"
#include "ui/gameplay/boss_proccess.h"
#include "ui/gameplay/game_play_ui.h"

namespace nubo {
namespace {

// A stretch of forest with the hero running along the ground and a row of coins above him.
constexpr const char* kForest = R"(
children:
  Camera:
    components:
      Camera: {orthographicSize: 5, backgroundColor: "#45b0f5"}
  Sky: {scale: 2, components: {SpriteRenderer: {sprite: "art/forest#sky", sortingLayer: Background, sortingOrder: 0}}}
  Far: {position: [0, -0.4], scale: 2, components: {SpriteRenderer: {sprite: "art/forest#far", sortingLayer: Background, sortingOrder: 1}}}
  Mid: {position: [0, -0.9], scale: 2, components: {SpriteRenderer: {sprite: "art/forest#mid", sortingLayer: Background, sortingOrder: 2}}}
  Near: {position: [0, -1.3], scale: 2, components: {SpriteRenderer: {sprite: "art/forest#near", sortingLayer: Background, sortingOrder: 3}}}
  Ground: {position: [0, -2.96], components: {SpriteRenderer: {sprite: "art/forest#ground-top-0", drawMode: Tiled, size: [21.76, 0.68]}}}
  Soil: {position: [0, -4.32], components: {SpriteRenderer: {sprite: "art/forest#ground-fill-0", drawMode: Tiled, size: [21.76, 2.04]}}}
  Hero: {position: [-1.5, -2.62], components: {Skeleton: {rig: rigs/hero, animation: run, loop: true}}}
  Coin1: {position: [0.5, -0.6], components: {SpriteRenderer: {sprite: "art/forest#coin"}}}
  Coin2: {position: [1.2, -0.6], components: {SpriteRenderer: {sprite: "art/forest#coin"}}}
  Coin3: {position: [1.9, -0.6], components: {SpriteRenderer: {sprite: "art/forest#coin"}}}
)";

TEST(HudScreenshot, TheHudOverTheForestAndTheLoadingBarOverPlay) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::EngineConfig config;
  config.audio = false;
  config.width = 1920;
  config.height = 1080;
  engine::Engine e(config, RegisterAllComponents);
  ASSERT_TRUE(e.Window().Ok()) << e.Window().Error();
  UserData::AddCoin(36);
  std::string error;
  auto forest = e.Assets().Prefabs().Parse(kForest, "forest.yaml", error);
  ASSERT_TRUE(forest) << error;
  ASSERT_NE(e.Assets().Prefabs().Instantiate(*forest, nullptr, error), nullptr) << error;
  ASSERT_NE(e.Assets().Prefabs().Instantiate("prefabs/localized/localized_manager"), nullptr);
  engine::Object* hud = e.Assets().Prefabs().Instantiate("prefabs/ui/game_play_ui");
  engine::Object* toast = e.Assets().Prefabs().Instantiate("prefabs/ui/message_ui");
  ASSERT_TRUE(hud && toast);

  engine::Object& game = e.CreateObject("Game");
  auto& control = game.Add<GameControl>();
  auto& properties = game.Add<GameProperties>();
  engine::Object& hero = e.CreateObject("Nubo");
  properties.Game_Start(&control, &hero.Add<NuboControl>(), 247);
  e.RunFrame(true);
  auto* screen = hud->Find<UI::GamePlayUI>();
  screen->Show(&control, &properties, 0);
  properties.Add_Score({0, 0}, 12450);
  for (int i = 0; i < 70; ++i) e.RunFrame(true);
  screen->BossProccess()->Active(0.64f);
  toast->Find<MessageUI>()->Show_GetCoin(50);
  for (int i = 0; i < 30; ++i) e.RunFrame(true);  // the banner and its text unrolled
  const std::string dir = ::testing::TempDir();
  ASSERT_TRUE(e.Renderer().Screenshot(dir + "/hud.png"));
  EXPECT_EQ(hud->FindPath("Top/Score/Text")->Find<engine::UiText>()->GetText(), "12450");

  nubo::ILoadingUI* loading = screen->LoadingUI();
  loading->Show();
  loading->SetLoadProcess(0.62f);
  for (int i = 0; i < 3; ++i) e.RunFrame(true);
  ASSERT_TRUE(e.Renderer().Screenshot(dir + "/loading.png"));
  EXPECT_EQ(e.Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace nubo
