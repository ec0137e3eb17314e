// The landmarks in a built forest level through the real renderer: a start log, a distance marker, an
// entry log, the flag pole and the castle, then the castle's fireworks over the hero at its gate
// and the gate swung open (landmarks-*.png in the temporary folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_renderer.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/mission/mission_castle.h"
#include "gameplay/objects/mission/mission_gate.h"
#include "gameplay/tiled_control.h"
#include "support/test_engine.h"

namespace {

// Columns count from 0: the entry log stands at 9, F at 15 and C at 21. The test's own positions
// rely on this, so moving a symbol means changing the cell numbers below.
constexpr const char* kLevel = R"(# The landmarks side by side, to look at them in their world.
time: 100
stars: [0, 0.5, 0.8]
legend:
  "1": {prefab: prefabs/pipe/in_down}
rooms:
  meadow:
    theme: forest
    sections:
      - |
        ...............................
        .S...c...1.....F.....C.........................
        ###################################################
)";

/// The shipped assets with one more level.
std::string AssetDir() {
  namespace fs = std::filesystem;
  const std::string dir = ::testing::TempDir() + "/landmarks_assets";
  // A copy left by an earlier run has to go first, as the plain recursive copy fails on files that
  // already exist.
  fs::remove_all(dir);
  fs::copy(NUBO_DEFAULT_ASSETS, dir, fs::copy_options::recursive);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine reads it. A failed write shows up later, when the level doesn't load.
  std::ofstream(dir + "/Level/0_Test/9_Landmarks.yaml") << kLevel;
  return dir;
}

TEST(LandmarksScreenshot, TheLandmarksInTheForestAndTheCastlesFireworks) {
  // Has to come before the engine opens its window. The final 0 keeps a driver that is already set
  // in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto config = testing_support::LogicConfig();
  // The shared test config is changed here because the screenshots need a window and a real
  // renderer.
  config.graphics = true;
  config.width = 1920;
  config.height = 1080;
  config.assetDir = AssetDir();
  auto engine = std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
  ASSERT_TRUE(engine->Window().Ok()) << engine->Window().Error();
  nubo::PrepareEngine(*engine);
  engine->Assets().Prefabs().Instantiate("prefabs/sound/sound_manager");
  auto& control = engine->CreateObject("Play").Add<nubo::GameControl>();
  auto& properties = control.GetObject().Add<nubo::GameProperties>();
  control.SetGameProperties(&properties);

  std::string error;
  auto levelResource = engine->Assets().Load("Level/0_Test/9_Landmarks", error);
  ASSERT_NE(levelResource, nullptr) << error;
  auto* level = levelResource->Instantiate(nullptr, error)->Find<nubo::LevelControl>();
  level->Init(&control);
  nubo::MapControl* map = level->GetMap(0);
  const engine::Rect rect = map->Tiled()->Rect();
  // Gives the middle of a column: cell(11) is 11.5 tile widths from the room's left edge.
  const auto cell = [&](int column) { return rect.x + (column + 0.5f) * nubo::TiledControl::SIZE_WIDTH; };
  const float ground = rect.y + 4 * nubo::TiledControl::SIZE_HEIGHT;

  auto skin = engine->Assets().Load("Zandrel/Skin/nubo", error);
  auto gun = engine->Assets().Load("Zandrel/Gun/heart", error);
  auto* nubo = engine->Assets().Prefabs().Instantiate("prefabs/hero/nubo")->Find<nubo::NuboControl>();
  nubo->Startup(&properties, skin.get(), gun.get(), nullptr, {}, {}, 0);
  properties.SetNubo(nubo);
  properties.SetState(nubo::GameState::Active);
  // Column 11 lies between the entry log and the flag pole.
  nubo->OnChange_Map({cell(11), ground + 0.5f}, map);
  testing_support::RunFrames(*engine, 30);
  ASSERT_TRUE(engine->Renderer().Screenshot(::testing::TempDir() + "/landmarks-1.png"));
  // The hero is past the marker, so it reads gold.
  const auto* label = engine->FindFirst<engine::TextRenderer>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "0M");
  engine::Color gold;
  engine::Color::Parse("#ffd23a", gold);
  EXPECT_EQ(label->GetColor(), gold);

  // At the castle's gate, with the fireworks going.
  auto* castle = engine->FindFirst<nubo::MissionCastle>();
  ASSERT_NE(castle, nullptr);
  // Placed directly, without walking there, so the flag pole in between is not played through.
  nubo->SetPosition({castle->GatePosition().x - 1.2f, ground + 0.5f});
  castle->OnVictoryEffect();
  // Shot while a burst is fresh.
  const auto fresh = [&] {
    // More than 30 live particles in any one system counts as a fresh burst.
    for (const auto* effect : engine->FindAll<engine::ParticleSystem>())
      if (effect->ParticleCount() > 30) return true;
    return false;
  };
  // Stops at the first fresh burst or after 240 frames. Running out is no failure here; the spark
  // count below decides.
  for (int frame = 0; frame < 240 && !fresh(); ++frame) engine->RunFrame(false);
  // A few more frames let the burst spread before the picture is taken.
  testing_support::RunFrames(*engine, 12);
  ASSERT_TRUE(engine->Renderer().Screenshot(::testing::TempDir() + "/landmarks-2.png"));
  // Adds up every particle system in the engine, not just the castle's.
  int sparks = 0;
  for (const auto* effect : engine->FindAll<engine::ParticleSystem>()) sparks += effect->ParticleCount();
  EXPECT_GT(sparks, 0);

  // The other end building, a gate, swung open in the same forest.
  engine::Object* gateObject =
      engine->Assets().Prefabs().Instantiate("prefabs/mission/gate", &map->GetObject());
  ASSERT_NE(gateObject, nullptr);
  // Six columns right of the castle, so the two buildings stand apart; half a tile height lifts it
  // to the middle of the first cell above ground.
  gateObject->SetPosition({cell(27), ground + nubo::TiledControl::SIZE_HEIGHT / 2});
  auto* gate = gateObject->Find<nubo::MissionGate>();
  gate->Gate_Open();
  gate->OnVictoryEffect();
  nubo->SetPosition({gate->GatePosition().x - 1.6f, ground + 0.5f});
  // Gives the gate time to swing before the last picture.
  testing_support::RunFrames(*engine, 100);
  ASSERT_TRUE(engine->Renderer().Screenshot(::testing::TempDir() + "/landmarks-3.png"));
  // Checked last, so an error logged at any step above fails the test even when the pictures were
  // written.
  EXPECT_EQ(engine->Log().ErrorCount(), 0u);
}

}  // namespace
