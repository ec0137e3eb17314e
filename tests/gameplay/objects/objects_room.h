#pragma once
/// A room of plain floor with the shipped hero, a game control and the scene's pools, all from the
/// shipped prefabs, for boxes, coins and items under real physics.

#include <memory>
#include <string>
#include <vector>

#include "gameplay/game_control.h"
#include "gameplay/hero/hero_room.h"
#include "gameplay/level_control.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/item_manager.h"

namespace objects_test {

using engine::Vec2;
constexpr float kTile = hero_testing::kTile;
/// The floor's top: four tiles of ground under the open air.
constexpr float kFloor = 4 * kTile;
/// The hero's start column.
constexpr int kStartColumn = 4;

/// The centre of a cell counted from the floor: column from the room's left, row 0 just above the floor.
inline Vec2 Cell(float column, float row) { return {(column + 0.5f) * kTile, kFloor + (row + 0.5f) * kTile}; }

struct ObjectsRoom : hero_testing::HeroRoom {
  nubo::GameControl* control = nullptr;
  engine::Object* camera = nullptr;

  explicit ObjectsRoom(bool graphics = false)
      : HeroRoom(hero_testing::OpenFloor(kStartColumn), "heart", "Mainland", graphics) {
    for (const char* pool : {"prefabs/coin/coin_manager", "prefabs/coin/text_manager",
                             "prefabs/item/item_manager", "prefabs/box/box_effect_manager"})
      engine->Assets().Prefabs().Instantiate(pool);
    control = &engine->CreateObject("Game").Add<nubo::GameControl>();
    control->SetGameProperties(properties);
    properties->SetNubo(nubo);
    room->Parent()->Find<nubo::LevelControl>()->Init(control);
    nubo->OnChange_Map(nubo->Position(), map);
    camera = room->FindPath("Camera");
    nubo::CoinManager::Instance()->Startup(*control);
    nubo::ItemManager::Instance()->Startup(*control);
    Frame();
  }

  nubo::ItemManager& Items() const { return *nubo::ItemManager::Instance(); }
  nubo::CoinManager& Coins() const { return *nubo::CoinManager::Instance(); }

  /// A shipped prefab placed in the room.
  engine::Object& Place(const std::string& prefab, Vec2 at) {
    engine::Object* o = engine->Assets().Prefabs().Instantiate(prefab, room);
    EXPECT_NE(o, nullptr) << prefab;
    o->SetPosition(at);
    return *o;
  }

  /// Jumps with the button held until the head is near the box above, then waits until the hero
  /// stands again and whatever he bumped has come to rest.
  void JumpAndLand(int holdFrames = 8) {
    for (int i = 0; i < holdFrames; ++i) {
      Move().OnInput_Jump();
      Frame();
    }
    Settle();
    Seconds(kRest);
  }
  /// Longer than a bump's lift and fall (0.2 s).
  static constexpr float kRest = 0.3f;

  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

}  // namespace objects_test
