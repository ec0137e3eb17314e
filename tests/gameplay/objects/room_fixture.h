#pragma once
/// A small real room for the level objects: a game control with its properties, a sound manager and
/// a checkpoint holder, a level of rooms with flat ground, and a walking hero with real physics.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/hack_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/check_point_manager.h"
#include "gameplay/tiled_control.h"
#include "support/test_engine.h"

namespace objects_testing {

/// The ground line's top in a room, world units: a placed object stands at the centre of the cell
/// above it.
constexpr float kGroundTop = -0.34f;
constexpr float kTile = nubo::TiledControl::SIZE_WIDTH;
/// The hero's collider, as the hero's prefab has it: 1.05 units high at a scale of 0.9.
constexpr float kNuboHeight = 1.05f * 0.9f;

struct Room {
  std::unique_ptr<engine::Engine> engine;
  engine::Object* play = nullptr;
  nubo::GameControl* control = nullptr;
  nubo::GameProperties* properties = nullptr;
  nubo::CheckPointManager* checkPoints = nullptr;
  nubo::LevelControl* level = nullptr;
  nubo::NuboControl* nubo = nullptr;
  int victories = 0;
  std::shared_ptr<const engine::Resource> skin, gun;

  /// A room of the level, `height` units above the first so that rooms never touch, 60 units long
  /// from x = -10, with flat ground.
  nubo::MapControl& AddRoom(const std::string& name, float height, bool active) {
    engine::Object* object = &engine->CreateObject(name, &level->GetObject());
    object->SetLocalPosition({0, height});
    auto& map = object->Add<nubo::MapControl>();
    // Seventeen rows, the lowest four under the ground line: the hero's limits come from it.
    object->Add<nubo::TiledControl>().SetRect({-10, height + kGroundTop - 4 * kTile, 60, 17 * kTile});
    auto* ground = Child(*object, "Ground", {20, height + kGroundTop - 0.5f});
    ground->SetLayer(engine->Physics().LayerIndex("Ground"));
    ground->Add<engine::BoxCollider>().SetSize({60, 1});
    map.Init(*level, active);
    return map;
  }

  /// A shipped prefab placed in a room, at the centre of a cell whose middle is `at`.
  engine::Object* Place(const std::string& prefab, nubo::MapControl& map, engine::Vec2 at) {
    engine::Object* object = engine->Assets().Prefabs().Instantiate(prefab, &map.GetObject());
    EXPECT_NE(object, nullptr) << prefab;
    if (object) object->SetPosition(at);
    return object;
  }

  /// The same, from prefab text (a shipped prefab with a designer's override).
  engine::Object* PlaceText(const std::string& text, nubo::MapControl& map, engine::Vec2 at) {
    std::string error;
    auto prefab = engine->Assets().Prefabs().Parse(text, "placed.yaml", error);
    EXPECT_NE(prefab, nullptr) << error;
    if (!prefab) return nullptr;
    engine::Object* object = engine->Assets().Prefabs().Instantiate(*prefab, &map.GetObject(), error);
    EXPECT_NE(object, nullptr) << error;
    if (object) object->SetPosition(at);
    return object;
  }

  /// A level clock long enough that no test runs out of time.
  static constexpr int kPlaySeconds = 600;

  /// The shipped hero with the first skin and gun, standing on the ground of `map` at `x`, in play,
  /// walking at `velocity` units a second.
  nubo::NuboControl& AddNubo(nubo::MapControl& map, float x, float velocity = 4) {
    nubo::HackSettings::Set(nubo::HackSettings::NuboValue::MoveVelocity, velocity);
    nubo = engine->Assets().Prefabs().Instantiate("prefabs/hero/nubo")->Find<nubo::NuboControl>();
    std::string error;
    skin = engine->Assets().Load("Zandrel/Skin/nubo", error);
    EXPECT_TRUE(skin) << error;
    gun = engine->Assets().Load("Zandrel/Gun/heart", error);
    EXPECT_TRUE(gun) << error;
    nubo->Startup(properties, skin.get(), gun.get(), nullptr,
                  nubo::NuboControl::VictoryCall(*control, [this] { ++victories; }), {}, 0);
    nubo->SetIsEnableInput(true);
    properties->Game_Start(control, nubo, kPlaySeconds);
    nubo->OnChange_Map({x, Standing(map)}, &map);
    return *nubo;
  }

  /// The hero's middle when he stands on the ground of `map`.
  static float Standing(const nubo::MapControl& map) {
    return map.GetObject().Position().y + kGroundTop + kNuboHeight / 2;
  }

  void Frames(int count) { testing_support::RunFrames(*engine, count); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::kFrameTime + 0.5f)); }
  /// Runs frames until `done` holds, at most `limit` seconds; false when it never did.
  template <class F>
  bool RunUntil(F done, float limit = 20) {
    for (int i = 0; i < static_cast<int>(limit / engine::kFrameTime); ++i) {
      if (done()) return true;
      engine->RunFrame(false);
    }
    return done();
  }

  static engine::Object* Child(engine::Object& parent, const std::string& name, engine::Vec2 at) {
    engine::Object* child = &parent.GetEngine().CreateObject(name, &parent);
    child->SetPosition(at);
    return child;
  }
};

/// A fresh launch with the play's scene objects and an empty level.
inline Room MakeRoom() {
  Room room;
  room.engine = testing_support::MakeLogicEngine();
  room.play = &room.engine->CreateObject("Play");
  room.control = &room.play->Add<nubo::GameControl>();
  room.properties = &room.play->Add<nubo::GameProperties>();
  room.control->SetGameProperties(room.properties);
  room.checkPoints = &room.play->Add<nubo::CheckPointManager>();
  room.engine->Assets().Prefabs().Instantiate("prefabs/sound/sound_manager");
  room.level = &room.engine->CreateObject("Level").Add<nubo::LevelControl>();
  room.level->Init(room.control);
  return room;
}

}  // namespace objects_testing
