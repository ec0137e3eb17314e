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
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_move_swim.h"
#include "gameplay/hero/nubo_move_walk.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/i_ground.h"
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
  int bumps = 0;
};

struct HeroRoom {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  engine::Object* room = nullptr;
  nubo::MapControl* map = nullptr;
  nubo::GameProperties* properties = nullptr;
  NuboControl* nubo = nullptr;
  std::vector<CountingBox*> boxes;
  Vec2 start;
  int overCalls = 0;
  nubo::OverState lastOver = nubo::OverState::Die;

  explicit HeroRoom(const std::vector<std::string>& rows, const std::string& gun = "heart",
                    const char* mapType = "Mainland") {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    std::string error;
    auto roomPrefab = engine->Assets().Prefabs().Parse(
        std::string("components:\n  MapControl: {mapType: ") + mapType +
            ", cam: Camera}\n  TiledControl: {rect: {x: 0, y: 0, width: " + std::to_string(width * kTile) +
            ", height: " + std::to_string(height * kTile) +
            "}}\nchildren:\n  Camera:\n    components:\n      Camera: {orthographicSize: 5}\n"
            "      CameraFollow: {}\n",
        "room.yaml", error);
    EXPECT_TRUE(roomPrefab) << error;
    room = engine->Assets().Prefabs().Instantiate(*roomPrefab, nullptr, error);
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
        if (mark == 'B')
          boxes.push_back(&tile.Add<CountingBox>());
        else
          tile.Add<Ground>();
      }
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

  /// The hero's centre for feet at `feet`.
  Vec2 Feet(Vec2 feet) const { return {feet.x, feet.y + Props().Height() / 2}; }
  nubo::NuboPropeties& Props() const { return *nubo->NuboPropeties(); }
  engine::Rigidbody& Body() const { return *nubo->GetObject().Find<engine::Rigidbody>(); }
  nubo::NuboMoveWalk& Walk() const { return *nubo->MoveWalk(); }
  nubo::NuboMoveSwim& Swim() const { return *nubo->MoveSwim(); }
  nubo::INuboMove& Move() const { return *nubo->NuboMove(); }
  float FeetY() const { return nubo->Position().y - Props().Height() / 2; }
  float HeadY() const { return nubo->Position().y + Props().Height() / 2; }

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
