#pragma once
/// A boss's arena in the real game: the shipped play scene on a level of one flat room with the boss
/// waiting in it (built by the level builder), the shipped hero, and an in-game screen that records
/// the game control's calls and carries a recording boss bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_intro.h"
#include "enemy/boss/boss_missile.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/elder/elder_bullet.h"
#include "enemy/boss/elder/elder_mission_gate.h"
#include "enemy/boss/gorrila/gorrila_chieng_bullet.h"
#include "enemy/boss/gorrila/gorrila_nem_do_bullet.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/game_loader.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/i_boss_proccess_ui.h"
#include "gameplay/i_loading_ui.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "support/test_engine.h"
#include "toolkit/camera/camera_rect.h"
#include "toolkit/sound/sound_manager.h"

namespace boss_testing {

using engine::Vec2;

/// A boss bar that keeps what it was told.
class RecordingBossBar final : public engine::Component, public nubo::IBossProccessUI {
 public:
  const engine::LifeToken& Life() const override { return Component::Life(); }
  float Value() const override { return value; }
  void SetValue(float v) override { value = v; }
  void Active(float v) override {
    shown = true;
    value = target = v;
  }
  void Deactive() override { shown = false; }
  void Set_TagetValue(float v) override { target = v; }

  bool shown = false;
  float value = 0, target = 0;
};

/// The in-game screen: it keeps each game over and victory, and answers the boss bar.
class ArenaPlayUI final : public nubo::GamePlayUI {
 public:
  void Describe(engine::Fields& fields) override { fields("bar", bar); }
  bool IsShow() const override { return true; }
  nubo::IBossProccessUI* BossProccess() override { return bar.Get(); }
  nubo::ILoadingUI* LoadingUI() override { return nullptr; }
  void Show(nubo::GameControl* control, nubo::GameProperties* properties, float /*delay*/) override {
    Bind(control, properties);
  }
  void Hide() override {}
  void OnGameState_Victory(int, int, int, int, int, bool) override { ++victories; }
  void ShowPopup_GameTimeOut(float) override {}
  void OnGameState_Over(nubo::OverState state, bool /*ieRescue*/) override { overs.push_back(state); }
  void OnChange_Nubogun() override {}
  void GoTo_Home() override {}

  engine::Ref<RecordingBossBar> bar;
  std::vector<nubo::OverState> overs;
  int victories = 0;
};

/// A shipped boss and the level that holds its arena.
struct BossRow {
  const char* name;
  const char* level;  // under Level/, as the catalogue names it: "0_Test", "2_Boss"
  const char* folder;
  const char* music = "boss_theme";  // the fight music's clip
  /// The boss comes out of the room's gate, and his death walks the hero to it to end the level.
  bool gateEnding = false;
};

/// The shipped bosses, each in its arena. A new boss is one more row.
inline const std::vector<BossRow>& Bosses() {
  static const std::vector<BossRow> rows{
      // One line each.
      {"Skullcrawler", "2_Boss", "0_Test"},
      {"VocalnoGolem", "3_Golem", "0_Test"},
      {"RedDragon", "4_RedDragon", "0_Test"},
      {"ThunderDragon", "5_ThunderDragon", "0_Test"},
      {"Elder", "6_Elder", "0_Test", "elder_theme", true},
      {"Mushroom", "7_Mushroom", "0_Test"},
      {"Gorrila", "4_Lv", "1_The_Forest"},
      {"EvilSnowman", "4_Lv", "3_The_Snow"},
      {"EvilSanta", "8_Lv", "3_The_Snow"},
      {"ScorpionMachine", "3_Scorpion", "0_Test"},
  };
  return rows;
}

/// The row of the boss called `name`; the first row when none is.
inline const BossRow& BossNamed(const std::string& name) {
  for (const auto& row : Bosses())
    if (row.name == name) return row;
  return Bosses().front();
}

/// Screen shapes the arena must work at.
struct Screen {
  const char* name;
  int width, height;
};
inline const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens{{"4x3", 1440, 1080}, {"21x9", 2520, 1080}};
  return screens;
}

struct Arena {
  /// With `graphics` the arena draws offscreen, for pictures.
  explicit Arena(const BossRow& row, Screen screen = {"16x9", 1920, 1080}, bool graphics = false) {
    auto config = testing_support::LogicConfig();
    config.graphics = graphics;
    config.width = screen.width;
    config.height = screen.height;
    config.now = "2026-03-01T12:00:00";
    engine = std::make_unique<engine::Engine>(config, [](engine::ComponentRegistry& registry) {
      nubo::RegisterAllComponents(registry);
      registry.Add<ArenaPlayUI>("ArenaPlayUI");
      registry.Add<RecordingBossBar>("RecordingBossBar");
    });
    engine->Log().SetEcho(false);
    nubo::PrepareEngine(*engine);
    const std::string maps =
        std::string("[{folderName: ") + row.folder + ", levels: [{templateName: " + row.level + "}]}]";
    const std::string scene =
        "extends: scenes/gameplay\nchildren:\n  Data:\n    extends: prefabs/data/data_manager\n"
        "    components:\n      GameData: {maps: " +
        maps +
        "}\n  GameControl:\n    components:\n      GameControl: {gamePlayUI: ../Hud}\n"
        "  Hud:\n    components: {ArenaPlayUI: {bar: Bar}}\n"
        "    children: {Bar: {components: {RecordingBossBar: {}}}}\n";
    std::string error;
    auto prefab = engine->Assets().Prefabs().Parse(scene, "arena.yaml", error);
    EXPECT_NE(prefab, nullptr) << error;
    if (prefab) {
      EXPECT_NE(engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error), nullptr) << error;
    }
    control = engine->FindFirst<nubo::GameControl>();
    ui = engine->FindFirst<ArenaPlayUI>();
    // The level starts and the hero takes input.
    for (int i = 0; i < 600 && !(Hero() && Hero()->IsEnableInput() && Boss()); ++i) Frame();
    EXPECT_TRUE(Hero() && Boss()) << "the arena did not start";
  }

  nubo::NuboControl* Hero() const { return control ? control->Nubo() : nullptr; }
  nubo::BossControl* Boss() const { return engine->FindFirst<nubo::BossControl>(); }
  nubo::BossIntro* Intro() const { return Boss() ? Boss()->Intro() : nullptr; }
  nubo::CameraFollow* Camera() const { return Boss()->Map()->Camera(); }
  float CameraX() const { return Camera()->CamRect()->Position().x; }
  RecordingBossBar* Bar() const { return ui->bar.Get(); }
  /// The clip the music channel plays now.
  std::string Music() const {
    const nubo::SoundManager* sound = nubo::SoundManager::Instance();
    engine::AudioSource* source = sound ? const_cast<nubo::SoundManager*>(sound)->BackgroundAudio() : nullptr;
    return source ? source->Clip().File() : std::string();
  }
  int Score() const { return control->GetGameProperties()->CurrentScore(); }
  int Coins() const { return control->GetGameProperties()->CurrentCoin(); }
  /// Every boss projectile in flight, bursting or lying on the floor: the missiles and the elder's
  /// bullets, and whatever else a boss throws on the enemy-bullet layer.
  int Missiles() const {
    std::vector<nubo::BossMissile*> missiles;
    std::vector<nubo::ElderBullet*> bullets;
    std::vector<nubo::GorrilaChiengBullet*> gongs;
    std::vector<nubo::GorrilaNemDoBullet*> logs;
    std::vector<engine::Rigidbody*> bodies;
    for (const auto& root : engine->Roots()) {
      root->FindAllInChildren(missiles, false);
      root->FindAllInChildren(bullets, false);
      root->FindAllInChildren(gongs, false);
      root->FindAllInChildren(logs, false);
      root->FindAllInChildren(bodies, false);
    }
    std::set<const engine::Object*> all;
    for (const nubo::BossMissile* missile : missiles) all.insert(&missile->GetObject());
    for (const nubo::ElderBullet* bullet : bullets) all.insert(&bullet->GetObject());
    for (const nubo::GorrilaChiengBullet* gong : gongs) all.insert(&gong->GetObject());
    for (const nubo::GorrilaNemDoBullet* log : logs) all.insert(&log->GetObject());
    const int layer = engine->Physics().LayerIndex("EnemyBullet");
    for (const engine::Rigidbody* body : bodies)
      if (body->GetObject().Layer() == layer) all.insert(&body->GetObject());
    return static_cast<int>(all.size());
  }
  /// The x of the room's gate a boss comes out of.
  float GateX() const {
    const nubo::ElderNubo::MissionGate* gate = engine->FindFirst<nubo::ElderNubo::MissionGate>();
    return gate ? gate->GatePosition().x : 0;
  }

  /// The boss is in the middle of an attack: missiles in the air, or fighting with its patrol held.
  bool Attacking() const {
    if (Missiles() > 0) return true;
    const nubo::BossControl* boss = Boss();
    const nubo::BossMove* mover = boss ? boss->Mover() : nullptr;
    return boss && mover && boss->IsFighting() && !mover->IsAutoMove();
  }

  /// An error was logged.
  bool Logged() const { return !FirstError().empty(); }
  std::string FirstError() const {
    for (const auto& line : engine->Log().Lines())
      if (line.level == engine::LogLevel::Error) return line.text;
    return {};
  }
  /// Puts the hero's feet at x on the floor, standing still.
  void PlaceHero(float x) {
    nubo::NuboControl* hero = Hero();
    hero->SetPosition({x, hero->Position().y});
  }
  /// Runs frames until `done` holds, at most `seconds` of game time; false when it never did.
  template <class F>
  bool RunUntil(F done, float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
    return done();
  }
  /// The hero at x, then on until the intro has handed the fight to the boss.
  bool ReachFight(float x) {
    PlaceHero(x);
    return RunUntil([this] { return Boss()->IsEnable(); });
  }
  /// A stomp: the hero falls onto the boss's back from above.
  void DropOnBoss() {
    const Vec2 at = Boss()->Position();
    Hero()->SetPosition({at.x + 0.3f, at.y + 3});
  }

  void Frame() { engine->RunFrame(false); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  std::unique_ptr<engine::Engine> engine;
  nubo::GameControl* control = nullptr;
  ArenaPlayUI* ui = nullptr;
};

}  // namespace boss_testing
