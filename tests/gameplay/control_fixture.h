#pragma once
/// A play scene on a small catalogue: two forest levels, a skin, an owned and a rented gun, the hero,
/// the loader, the pools and an in-game screen that records what the game control asks of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

inline void Write(const std::string& dir, const std::string& file, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(dir + "/" + file).parent_path());
  std::ofstream(dir + "/" + file) << text;
}

/// A level of `time` seconds and 1000 points whose start pipe stands at (2, 1), with a checkpoint.
inline std::string LevelPrefab(int time) {
  return "components:\n"
         "  LevelControl: {time: " +
         std::to_string(time) +
         ", scoreStar_1: 0.2, scoreStar_2: 0.5, scoreStar_3: 0.8, totalScore: 1000, pipeStart: Start}\n"
         "children:\n"
         "  Start: {position: [2, 1], components: {PipeOut: {}}}\n"
         "  CheckPoint: {position: [9, 1], components: {CheckPointControl: {}}}\n";
}

/// Writes the catalogue and its templates; `skip` names a file to leave out.
inline std::string WriteAssets(const std::string& skip) {
  const std::string dir =
      ::testing::TempDir() + "/control_fixture_" + std::to_string(std::hash<std::string>{}(skip));
  std::filesystem::remove_all(dir);
  const auto put = [&](const std::string& file, const std::string& text) {
    if (file != skip) Write(dir, file, text);
  };
  put("data/guns/pistol.yaml", "gunName: Pistol\ngunTemplate: pistol\ndefaultOwn: true\n");
  put("data/guns/fire.yaml", "gunName: Fire\ngunTemplate: fire\npriceCoin: 900\ndefaultNumberUsing: 1\n");
  put("data/skins/nubo.yaml", "skinName: Nubo\nskinTemplate: nubo\ndefaultOwn: true\n");
  put("Zandrel/Skin/nubo.yaml", "children: {Body: {}}\n");
  put("Zandrel/Gun/pistol.yaml", "children: {Pistol: {}}\n");
  put("Zandrel/Gun/fire.yaml", "children: {Fire: {}}\n");
  put("prefabs/hero.yaml", "components: {NuboControl: {}, NuboPropeties: {}}\n");
  put("Level/1_The_Forest/1_Lv.yaml", LevelPrefab(10));
  put("Level/1_The_Forest/2_Lv.yaml", LevelPrefab(20));
  put("scenes/home.yaml", "children: {Home: {}}\n");
  put("scenes/play.yaml",
      "children:\n"
      "  Data:\n"
      "    components:\n"
      "      DataManager: {gameData: ., gameSetting: ., userData: ., dailyGift: .}\n"
      "      GameSetting: {}\n"
      "      UserData: {skins: [data/skins/nubo], guns: [data/guns/pistol, data/guns/fire]}\n"
      "      DailyChallengeData: {levels: [d0]}\n"
      "      GameData:\n"
      "        maps: [{folderName: 1_The_Forest, levels: [{templateName: 1_Lv}, {templateName: 2_Lv}]},"
      " {folderName: 6_Hidden, levels: [{templateName: 1_Lv}]}]\n"
      "  Game:\n"
      "    components:\n"
      "      GameControl: {gameProperties: ., gameLoader: Loader, gamePlayUI: Hud, coinManager: Pools,"
      " itemManager: Pools, checkPointManager: Pools}\n"
      "      GameProperties: {}\n"
      "    children:\n"
      "      Loader: {components: {GameLoader: {nuboTemplate: prefabs/hero, defaultSkin: data/skins/nubo,"
      " defaultGun: data/guns/pistol}}}\n"
      "      Pools: {components: {CoinManager: {}, ItemManager: {}, CheckPointManager: {}}}\n"
      "      Hud: {components: {RecordingPlayUI: {loadingUI: Bar}}, children: {Bar: {components: "
      "{RecordingLoadingBar: {}}}}}\n");
  return dir;
}

/// A launch on the fixture's assets with the play scene built; `skip` leaves one file out.
struct Play {
  explicit Play(const std::string& skip = "", const std::function<void(engine::Engine&)>& beforeScene = {}) {
    auto config = testing_support::LogicConfig();
    config.assetDir = WriteAssets(skip);
    config.now = "2026-03-01T12:00:00";
    engine = std::make_unique<engine::Engine>(config, [](engine::ComponentRegistry& registry) {
      nubo::RegisterAllComponents(registry);
      registry.Add<RecordingPlayUI>("RecordingPlayUI");
      registry.Add<RecordingLoadingBar>("RecordingLoadingBar");
    });
    engine->Log().SetEcho(false);
    if (beforeScene) beforeScene(*engine);
    engine->Assets().LoadScene("scenes/play");
    control = engine->FindFirst<nubo::GameControl>();
    ui = engine->FindFirst<RecordingPlayUI>();
  }

  /// Runs frames until the screen has been shown `shows` times in all (at most two seconds).
  bool RunUntilShown(int shows = 1) {
    for (int i = 0; i < 120 && ui && ui->shows < shows; ++i) engine->RunFrame(false);
    return ui && ui->shows >= shows;
  }
  void Frames(int n) { testing_support::RunFrames(*engine, n); }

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
