#pragma once
/// The shipped play scene on the level developer's test level, with the shipped hero, skins and guns,
/// and an in-game screen that records what the game control asks of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/user_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "gameplay/game_control.h"
#include "gameplay/game_loader.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_boss_proccess_ui.h"
#include "gameplay/i_loading_ui.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "support/test_engine.h"

namespace control_testing {

/// A loading bar that keeps every fraction it was given.
class RecordingLoadingBar final : public engine::Component, public nubo::ILoadingUI {
 public:
  const engine::LifeToken& Life() const override { return Component::Life(); }
  float LoadProcess() const override { return progress.empty() ? 0 : progress.back(); }
  void SetLoadProcess(float fraction) override { progress.push_back(fraction); }
  void Set_Show() override { ++shows; }
  void Show() override { ++shows; }
  void Hide() override { ++hides; }

  int shows = 0, hides = 0;
  std::vector<float> progress;
};

/// The in-game screen, keeping every call.
class RecordingPlayUI final : public nubo::GamePlayUI {
 public:
  struct Victory {
    int score, highScore, coin, highCoin, star;
    bool isEndGame;
  };
  struct Over {
    nubo::OverState state;
    bool ieRescue;
  };

  void Describe(engine::Fields& fields) override { fields("loadingUI", bar); }
  bool IsShow() const override { return shown; }
  nubo::IBossProccessUI* BossProccess() override { return nullptr; }
  nubo::ILoadingUI* LoadingUI() override { return bar.Get(); }
  void Show(nubo::GameControl* control, nubo::GameProperties* properties, float delay) override {
    Bind(control, properties);
    shown = true;
    ++shows;
    showDelay = delay;
  }
  void Hide() override {
    shown = false;
    ++hides;
  }
  void OnGameState_Victory(int score, int highScore, int coin, int highCoin, int star,
                           bool isEndGame) override {
    victories.push_back({score, highScore, coin, highCoin, star, isEndGame});
  }
  void ShowPopup_GameTimeOut(float timeShow) override { timeOutPopups.push_back(timeShow); }
  void OnGameState_Over(nubo::OverState state, bool ieRescue) override { overs.push_back({state, ieRescue}); }
  void OnChange_Nubogun() override { ++gunChanges; }
  void GoTo_Home() override {}

  bool shown = false;
  engine::Ref<RecordingLoadingBar> bar;
  int shows = 0, hides = 0, gunChanges = 0;
  float showDelay = -1;
  std::vector<Victory> victories;
  std::vector<Over> overs;
  std::vector<float> timeOutPopups;
};

/// A level prefab of `time` seconds and 1000 points, as a designer could place one under the loader.
inline std::string LevelPrefab(int time) {
  return "components:\n"
         "  LevelControl: {time: " +
         std::to_string(time) + ", scoreStar_1: 0.2, scoreStar_2: 0.5, scoreStar_3: 0.8, totalScore: 1000}\n";
}

/// Two maps of the level developer's test level, and the hidden last map.
inline const char* kTestMaps =
    "[{folderName: 0_Test, levels: [{templateName: 1_Rooms}]}, {folderName: 0_Test, levels: [{templateName: "
    "1_Rooms}]},"
    " {folderName: 9_Hidden, levels: [{templateName: 1_Rooms}]}]";

/// The shipped play scene and data, with the catalogue `maps` and a recording in-game screen.
inline std::string PlayScene(const std::string& maps) {
  return "extends: scenes/gameplay\n"
         "children:\n"
         "  Data:\n"
         "    extends: prefabs/data/data_manager\n"
         "    components:\n"
         "      GameData: {maps: " +
         maps +
         "}\n"
         "  GameControl:\n"
         "    components:\n"
         "      GameControl: {gamePlayUI: ../Hud}\n"
         "  Hud:\n"
         "    components: {RecordingPlayUI: {loadingUI: Bar}}\n"
         "    children: {Bar: {components: {RecordingLoadingBar: {}}}}\n";
}

/// A launch on the fixture's assets with the play scene built; `skip` leaves one file out.
struct Play {
  explicit Play(const std::string& maps = kTestMaps, const std::function<void()>& beforeStart = {}) {
    auto config = testing_support::LogicConfig();
    config.now = "2026-03-01T12:00:00";
    engine = std::make_unique<engine::Engine>(config, [](engine::ComponentRegistry& registry) {
      nubo::RegisterAllComponents(registry);
      registry.Add<RecordingPlayUI>("RecordingPlayUI");
      registry.Add<RecordingLoadingBar>("RecordingLoadingBar");
    });
    engine->Log().SetEcho(false);
    nubo::PrepareEngine(*engine);
    std::string error;
    auto scene = engine->Assets().Prefabs().Parse(PlayScene(maps), "play.yaml", error);
    EXPECT_NE(scene, nullptr) << error;
    if (scene) {
      EXPECT_NE(engine->Assets().Prefabs().Instantiate(*scene, nullptr, error), nullptr) << error;
    }
    if (beforeStart) beforeStart();
    control = engine->FindFirst<nubo::GameControl>();
    ui = engine->FindFirst<RecordingPlayUI>();
  }

  /// Runs frames until the screen has been shown `shows` times in all (at most two seconds).
  bool RunUntilShown(int shows = 1) {
    for (int i = 0; i < 120 && ui && ui->shows < shows; ++i) engine->RunFrame(false);
    return ui && ui->shows >= shows;
  }
  void Frames(int n) { testing_support::RunFrames(*engine, n); }
  /// The hero dies and the frames run until the game control has been told (the death takes a while).
  bool DieAndWait(nubo::OverState overState) {
    const std::size_t before = ui->overs.size();
    Hero()->Set_Over(overState);
    for (int i = 0; i < 600 && ui->overs.size() == before; ++i) engine->RunFrame(false);
    return ui->overs.size() > before;
  }

  nubo::GameProperties& Properties() const { return *control->GetGameProperties(); }
  nubo::GameLoader& Loader() const { return *control->GetGameLoader(); }
  nubo::NuboControl* Hero() const { return control->Nubo(); }

  /// The JSON of every record sent, in order.
  std::vector<std::string> Records() const {
    std::vector<std::string> out;
    for (const auto& line : engine->Log().Lines())
      if (line.level == engine::LogLevel::Warning && line.text.rfind("<color=#0092cc>{", 0) == 0)
        out.push_back(line.text);
    return out;
  }
  bool Logged(engine::LogLevel level, const std::string& text) const {
    for (const auto& line : engine->Log().Lines())
      if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<engine::Engine> engine;
  nubo::GameControl* control = nullptr;
  RecordingPlayUI* ui = nullptr;
  RecordingLoadingBar* Bar() const { return ui->bar.Get(); }
};

}  // namespace control_testing
