#pragma once
/// A small room of tile colliders with the shipped hero in it, as the level would build it: one static
/// box a tile, a camera, the game properties, the hero's skin and gun from their prefabs.
///
/// Rooms are drawn in characters, top row first: '#' ground, 'B' a box that counts head bumps,
/// 'S' where the hero's feet start (the centre of that cell's bottom edge).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/gun_scriptable.h"
#include "data/hack_settings.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_move_swim.h"
#include "gameplay/hero/nubo_move_walk.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/i_ground.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/box/i_box.h"
#include "gameplay/objects/box/i_map_object.h"
#include "support/test_engine.h"

namespace hero_testing {

using engine::Vec2;
using nubo::NuboControl;

constexpr float kTile = 0.68f;

/// A ground tile.
class Ground final : public engine::Component, public nubo::IGround {};

/// A box that counts the head bumps it gets.
class CountingBox final : public engine::Component, public nubo::IMapObject, public nubo::IBox {
 public:
  void OnPlayer_Collide(NuboControl& /*nubo*/) override { ++bumps; }
  Vec2 Position() const override { return GetObject().Position(); }
  int RewardCoin() const override { return 0; }
  int RewardScore() const override { return 0; }
  int bumps = 0;
};

/// A logic engine, or one that draws offscreen for pictures.
inline std::unique_ptr<engine::Engine> MakeHeroEngine(bool graphics) {
  if (!graphics) return testing_support::MakeLogicEngine();
  engine::EngineConfig config = testing_support::LogicConfig();
  config.graphics = true;
  config.width = 1920;
  config.height = 1080;
  return std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
}

struct HeroRoom {
  std::unique_ptr<engine::Engine> engine;
  engine::Object* room = nullptr;
  nubo::MapControl* map = nullptr;
  nubo::GameProperties* properties = nullptr;
  NuboControl* nubo = nullptr;
  std::vector<CountingBox*> boxes;
  Vec2 start;
  int overCalls = 0;
  nubo::OverState lastOver = nubo::OverState::Die;

  explicit HeroRoom(const std::vector<std::string>& rows, const std::string& gun = "heart",
                    const char* mapType = "Mainland", bool graphics = false)
      : engine(MakeHeroEngine(graphics)) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    std::string error;
    auto levelPrefab = engine->Assets().Prefabs().Parse(
        std::string("components:\n  LevelControl: {}\nchildren:\n  Room:\n    components:\n") +
            "      MapControl: {mapType: " + mapType + ", cam: Camera}\n" +
            "      TiledControl: {rect: {x: 0, y: 0, width: " + std::to_string(width * kTile) +
            ", height: " + std::to_string(height * kTile) + "}}\n" +
            "    children:\n      Camera:\n        components:\n          Camera: {orthographicSize: 5}\n" +
            "          CameraRect: {}\n          CameraFollow: {}\n",
        "level.yaml", error);
    EXPECT_TRUE(levelPrefab) << error;
    engine::Object* level = engine->Assets().Prefabs().Instantiate(*levelPrefab, nullptr, error);
    room = level->FindPath("Room");
    map = room->Find<nubo::MapControl>();
    const int ground = engine->Physics().LayerIndex("Ground");
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c) {
        const char mark = rows[r][c];
        const Vec2 centre{(c + 0.5f) * kTile, (height - 1 - r + 0.5f) * kTile};
        if (mark == 'S') start = {centre.x, centre.y - kTile / 2};
        if (mark != '#' && mark != 'B') continue;
        engine::Object& tile = engine->CreateObject(mark == 'B' ? "box" : "tile", room);
        tile.SetLayer(ground);
        tile.SetPosition(centre);
        tile.Add<engine::BoxCollider>().SetSize({kTile, kTile});
        if (graphics) Dress(tile, rows, r, c);
        if (mark == 'B')
          boxes.push_back(&tile.Add<CountingBox>());
        else
          tile.Add<Ground>();
      }
    engine->Assets().Prefabs().Instantiate("prefabs/sound/sound_manager");
    level->Find<nubo::LevelControl>()->Init(nullptr);
    properties = &engine->CreateObject("GameProperties").Add<nubo::GameProperties>();
    engine::Object* hero = engine->Assets().Prefabs().Instantiate("prefabs/hero/nubo");
    nubo = hero->Find<NuboControl>();
    auto skin = engine->Assets().Load("Zandrel/Skin/nubo", error);
    EXPECT_TRUE(skin) << error;
    auto gunPrefab = engine->Assets().Load("Zandrel/Gun/" + gun, error);
    EXPECT_TRUE(gunPrefab) << error;
    nubo->Startup(properties, skin.get(), gunPrefab.get(), nullptr, {},
                  NuboControl::OverCall(*room,
                                        [this](nubo::OverState s) {
                                          ++overCalls;
                                          lastOver = s;
                                        }),
                  0);
    nubo->SetIsEnableInput(true);
    nubo->OnChange_Map(Feet(start), map);
    Frame();
  }

  /// Draws a tile with the forest's sprites: surface, soil, or a box.
  void Dress(engine::Object& tile, const std::vector<std::string>& rows, int r, int c) {
    auto& sprite = tile.Add<engine::SpriteRenderer>();
    const bool open = r == 0 || (rows[r - 1][c] != '#' && rows[r - 1][c] != 'B');
    const char* variants[] = {"0", "1", "2"};
    std::string name = rows[r][c] == 'B' ? "box"
                       : open            ? std::string("ground-top-") + variants[c % 3]
                                         : std::string("ground-fill-") + variants[(c + r) % 3];
    sprite.SetSprite("art/forest#" + name);
  }

  /// Another hero in this room, with its own skin and gun.
  NuboControl* AddHero(const std::string& skin, const std::string& gun, Vec2 feet) {
    std::string error;
    engine::Object* hero = engine->Assets().Prefabs().Instantiate("prefabs/hero/nubo");
    auto* other = hero->Find<NuboControl>();
    auto skinPrefab = engine->Assets().Load("Zandrel/Skin/" + skin, error);
    auto gunPrefab = engine->Assets().Load("Zandrel/Gun/" + gun, error);
    other->Startup(properties, skinPrefab.get(), gunPrefab.get(), nullptr, {}, {}, 0);
    other->SetIsEnableInput(true);
    other->OnChange_Map({feet.x, feet.y + other->GetNuboPropeties()->Height() / 2}, map);
    return other;
  }

  /// The hero's centre for feet at `feet`.
  Vec2 Feet(Vec2 feet) const { return {feet.x, feet.y + Props().Height() / 2}; }
  nubo::NuboPropeties& Props() const { return *nubo->GetNuboPropeties(); }
  engine::Rigidbody& Body() const { return *nubo->GetObject().Find<engine::Rigidbody>(); }
  nubo::NuboMoveWalk& Walk() const { return *nubo->MoveWalk(); }
  nubo::NuboMoveSwim& Swim() const { return *nubo->MoveSwim(); }
  nubo::INuboMove& Move() const { return *nubo->NuboMove(); }
  float FeetY() const { return nubo->Position().y - Props().Height() / 2; }
  float HeadY() const { return nubo->Position().y + Props().Height() / 2; }

  /// Whether a sound of this clip plays now.
  bool Plays(const std::string& clip) const {
    for (const engine::AudioSource* source : engine->FindAll<engine::AudioSource>())
      if (source->IsPlaying() && source->Clip().Path() == clip) return true;
    return false;
  }

  void Frame() { engine->RunFrame(false); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Runs frames until the hero stands still on something, at most `limit`.
  void Settle(int limit = 240) {
    for (int i = 0; i < limit && !(Move().Jumping() == nubo::JumpState::None && Body().Velocity().y == 0);
         ++i)
      Frame();
  }
};

/// Forty tiles of floor, four deep, open above: the plain ground of a level.
inline std::vector<std::string> OpenFloor(int startColumn = 4) {
  std::vector<std::string> rows(13, std::string(40, '.'));
  for (int r = 13; r < 17; ++r) rows.emplace_back(40, '#');
  rows[12][startColumn] = 'S';
  return rows;
}

}  // namespace hero_testing
