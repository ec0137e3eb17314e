#pragma once
/// A small room for creeps under real physics: a floor of ground tiles (with walls or gaps where the
/// rows say) in a level of one room with its camera, the level's game control with its score, the
/// shipped hero and the shipped creep prefabs placed as the level builder places them, at the centre of a
/// cell.
///
/// Rows are drawn in characters, top row first: '#' ground, 'S' the hero's feet, and the creeps by the
/// level legend's marks: 'l' a ladybug, 'b' a bee, 'g' a gangster, 'h' a hedgehog, 'i' a snow ice,
/// 'k' a crab, 'f' a fish, 't' a cat, 'r' a fire root, 'j' a frog, 'w' a ghost, 'Y' a carnivorous
/// flower, 'y' a hanging one, 'U' a burrower, 'J' a plaice, 'R' a predator, 'Z' a snow monster, 'n'
/// a snail, 'v' a snakehead, 'M' a monkey robot, 'a' a baby snowman.
/// The turrets' and traps' marks are in kShipped (their objects in `placed`, in reading order).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enemy/creep_control.h"
#include "enemy/enemy_trigger.h"
#include "enemy/ladybug/ladybug_control.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/i_ground.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/traps/trap_control.h"
#include "support/test_engine.h"
#include "toolkit/camera/camera_rect.h"

namespace enemy_testing {

using engine::Vec2;

constexpr float kTile = 0.68f;

/// The shipped creep prefab of each creep mark.
inline const std::map<char, std::string>& CreepMarks() {
  static const std::map<char, std::string> marks{{'l', "prefabs/creep/ladybug"},
                                                 {'b', "prefabs/creep/bee"},
                                                 {'g', "prefabs/creep/gangster"},
                                                 {'h', "prefabs/creep/hedgehog"},
                                                 {'i', "prefabs/creep/snow_ice"},
                                                 {'k', "prefabs/creep/crab"},
                                                 {'f', "prefabs/creep/fish"},
                                                 {'t', "prefabs/creep/cat"},
                                                 {'r', "prefabs/creep/fire_root"},
                                                 {'j', "prefabs/creep/frog"},
                                                 {'w', "prefabs/creep/ghost"},
                                                 {'Y', "prefabs/creep/carnivorous_flower"},
                                                 {'y', "prefabs/creep/carnivorous_flower_down"},
                                                 {'U', "prefabs/creep/burrower"},
                                                 {'J', "prefabs/creep/plaice"},
                                                 {'R', "prefabs/creep/predator"},
                                                 {'Z', "prefabs/creep/snow_monster"},
                                                 {'n', "prefabs/creep/snail"},
                                                 {'v', "prefabs/creep/snakehead"},
                                                 {'M', "prefabs/creep/monkey_robo"},
                                                 {'a', "prefabs/creep/baby_slow_man"}};
  return marks;
}

/// Marks for the shipped prefabs that rooms place besides the ladybug, as the level legend has them.
struct Shipped {
  char mark;
  const char* prefab;
};
inline constexpr Shipped kShipped[] = {
    {'K', "prefabs/creep/cannon"}, {'G', "prefabs/creep/gun"},  {'L', "prefabs/creep/laze_gun"},
    {'^', "prefabs/trap/spikes"},  {'x', "prefabs/trap/saw"},   {'X', "prefabs/trap/saw_move"},
    {'A', "prefabs/trap/arrow"},   {'O', "prefabs/trap/stone"}, {'V', "prefabs/trap/volcano"},
    {'+', "prefabs/trap/mine"},
};

/// A ground tile, as the hero knows ground.
class Ground final : public engine::Component, public nubo::IGround {};

/// A logic engine, or one that draws offscreen for pictures; `extra` registers the test's classes.
inline std::unique_ptr<engine::Engine> MakeRoomEngine(
    bool graphics, const std::function<void(engine::ComponentRegistry&)>& extra = {}) {
  if (!graphics) return testing_support::MakeLogicEngine(extra);
  engine::EngineConfig config = testing_support::LogicConfig();
  config.graphics = true;
  config.width = 1920;
  config.height = 1080;
  return std::make_unique<engine::Engine>(config, [&](engine::ComponentRegistry& registry) {
    nubo::RegisterAllComponents(registry);
    if (extra) extra(registry);
  });
}

struct CreepRoom {
  std::unique_ptr<engine::Engine> engine;
  nubo::LevelControl* level = nullptr;
  engine::Object* room = nullptr;
  nubo::GameControl* gameControl = nullptr;
  nubo::MapControl* map = nullptr;
  nubo::GameProperties* properties = nullptr;
  nubo::NuboControl* nubo = nullptr;
  std::vector<nubo::LadybugControl*> ladybugs;
  std::vector<nubo::CreepControl*> creeps;  // every creep placed, ladybugs too, row by row
  std::vector<engine::Object*> placed;      // the kShipped marks' objects
  Vec2 start;

  /// A `water` room is one the hero swims in.
  explicit CreepRoom(const std::vector<std::string>& rows, bool graphics = false,
                     const std::function<void(engine::ComponentRegistry&)>& extra = {},
                     const std::string& gunName = "heart", bool water = false)
      : engine(MakeRoomEngine(graphics, extra)) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    std::string error;
    level = Build(
        "components:\n  LevelControl: {}\nchildren:\n  Room:\n    components:\n"
        "      MapControl: {cam: Camera" +
        std::string(water ? ", mapType: Profound" : "") +
        "}\n      TiledControl: {rect: {x: 0, y: 0, width: " + std::to_string(width * kTile) +
        ", height: " + std::to_string(height * kTile) +
        "}}\n    children:\n      Camera:\n        components:\n"
        "          Camera: {orthographicSize: 5}\n          CameraRect: {}\n          CameraFollow: {}\n");
    room = level->GetObject().FindPath("Room");
    map = room->Find<nubo::MapControl>();
    engine::Object& game = engine->CreateObject("GameControl");
    properties = &engine->CreateObject("GameProperties", &game).Add<nubo::GameProperties>();
    gameControl = &game.Add<nubo::GameControl>();
    gameControl->SetGameProperties(properties);
    const int ground = engine->Physics().LayerIndex("Ground");
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c) {
        const char mark = rows[r][c];
        const Vec2 centre{(c + 0.5f) * kTile, (height - 1 - r + 0.5f) * kTile};
        if (mark == 'S') start = {centre.x, centre.y - kTile / 2};
        if (const auto creep = CreepMarks().find(mark); creep != CreepMarks().end()) {
          engine::Object* placed = engine->Assets().Prefabs().Instantiate(creep->second, room);
          placed->SetPosition(centre);
          creeps.push_back(placed->Find<nubo::CreepControl>());
          if (mark == 'l') ladybugs.push_back(placed->Find<nubo::LadybugControl>());
        }
        for (const Shipped& kind : kShipped)
          if (mark == kind.mark) {
            engine::Object* made = engine->Assets().Prefabs().Instantiate(kind.prefab, room);
            made->SetPosition(centre);
            placed.push_back(made);
          }
        if (mark != '#') continue;
        engine::Object& tile = engine->CreateObject("tile", room);
        tile.SetLayer(ground);
        tile.SetPosition(centre);
        tile.Add<engine::BoxCollider>().SetSize({kTile, kTile});
        tile.Add<Ground>();
        if (graphics) {
          const bool open = r == 0 || rows[r - 1][c] != '#';
          const std::string variant = std::to_string(c % 3);
          tile.Add<engine::SpriteRenderer>().SetSprite(open ? "art/forest#ground-top-" + variant
                                                            : "art/forest#ground-fill-" + variant);
        }
      }
    engine->Assets().Prefabs().Instantiate("prefabs/sound/sound_manager");
    // The level initialises its room and the room its creeps, as a loaded level does.
    for (nubo::CreepControl* creep : creeps) map->Fill().enemies.emplace_back(creep);
    for (engine::Object* made : placed) {
      if (auto* enemy = made->Find<nubo::EnemyControl>()) map->Fill().enemies.emplace_back(enemy);
      if (auto* trap = made->Find<nubo::TrapControl>()) map->Fill().traps.emplace_back(trap);
    }
    level->Init(gameControl);
    // The shipped hero with his skin and gun, entering the room.
    nubo = engine->Assets().Prefabs().Instantiate("prefabs/hero/nubo")->Find<nubo::NuboControl>();
    auto skin = engine->Assets().Load("Zandrel/Skin/nubo", error);
    EXPECT_TRUE(skin) << error;
    auto gun = engine->Assets().Load("Zandrel/Gun/" + gunName, error);
    EXPECT_TRUE(gun) << error;
    nubo->Startup(properties, skin.get(), gun.get(), nullptr, {}, {}, 0);
    properties->SetNubo(nubo);  // as the game's start hands him to the level
    nubo->SetIsEnableInput(true);
    nubo->OnChange_Map({start.x, start.y + Props().Height() / 2}, map);
    Frame();
  }

  /// The first creep of kind T.
  template <class T>
  T* First() const {
    for (nubo::CreepControl* creep : creeps)
      if (auto* kind = dynamic_cast<T*>(creep)) return kind;
    return nullptr;
  }

  nubo::LevelControl* Build(const std::string& text) {
    std::string error;
    auto prefab = engine->Assets().Prefabs().Parse(text, "level.yaml", error);
    EXPECT_TRUE(prefab) << error;
    return engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error)->Find<nubo::LevelControl>();
  }

  /// Puts the hero's feet at `feet`, still.
  void PlaceHero(Vec2 feet, Vec2 velocity = {}) {
    nubo->SetPosition({feet.x, feet.y + Props().Height() / 2});
    HeroBody().SetVelocity(velocity);
  }
  /// The hero comes to `feet` moving at `velocity`: a frame in the air high above lets his movement
  /// model take up the fall or the rise, then he is there for one step.
  void Arrive(Vec2 feet, Vec2 velocity) {
    PlaceHero({feet.x, feet.y + kAbove}, velocity);
    Frame();
    PlaceHero(feet, velocity);
    Frame();
  }
  static constexpr float kAbove = 3;  // units; clear of anything in these rooms
  nubo::NuboPropeties& Props() const { return *nubo->GetNuboPropeties(); }
  engine::Rigidbody& HeroBody() const { return *nubo->GetObject().Find<engine::Rigidbody>(); }
  engine::Object& Camera() const { return *room->FindPath("Camera"); }
  nubo::EnemyTrigger& TriggerOf(nubo::CreepControl& creep) const {
    return *creep.GetObject().FindInChildren<nubo::EnemyTrigger>();
  }
  float TriggerTop(nubo::CreepControl& creep) const {
    nubo::EnemyTrigger& trigger = TriggerOf(creep);
    return trigger.Position().y + trigger.Height() / 2;
  }
  int Score() const { return properties->CurrentScore(); }
  /// The `T` of the `index`th placed object.
  template <class T>
  T* Placed(std::size_t index = 0) const {
    return placed.at(index)->Find<T>();
  }

  void Frame() { engine->RunFrame(false); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

/// A room `width` tiles wide: open air over a floor four tiles deep.
inline std::vector<std::string> Floor(int width = 24) {
  std::vector<std::string> rows(8, std::string(static_cast<std::size_t>(width), '.'));
  for (int r = 0; r < 4; ++r) rows.emplace_back(static_cast<std::size_t>(width), '#');
  return rows;
}

/// The forest's four parallax layers behind a picture, centred on `at`. The layers are drawn at half
/// a tile's pixels, so a scale of 2 covers a view of five units' half height.
inline void AddForestLayers(CreepRoom& room, engine::Vec2 at, float scale = 2) {
  const char* layers[] = {"sky", "far", "mid", "near"};
  for (int i = 0; i < 4; ++i) {
    engine::Object& layer = room.engine->CreateObject(layers[i], room.room);
    layer.SetPosition(at);
    layer.SetLocalScale({scale, scale});
    auto& sprite = layer.Add<engine::SpriteRenderer>();
    sprite.SetSprite(std::string("art/forest#") + layers[i]);
    sprite.SetSortingLayer(engine::SortingLayer::Background);
    sprite.SetSortingOrder(i);
  }
}

}  // namespace enemy_testing
