#pragma once
/// The kill bounds of a room, for what flies about in it without being an enemy.

#include "engine/core/math.h"
#include "gameplay/enemy_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

/// The same bounds the enemies die at: one unit past the room's left edge, its right edge, half a
/// unit below its bottom. A room without a tile grid has none.
struct KillBounds {
  float left = 0, right = 0, bot = 0;
  bool set = false;

  static KillBounds Of(const MapControl* room) {
    const TiledControl* tiled = room ? room->Tiled() : nullptr;
    if (!tiled) return {};
    const engine::Rect rect = tiled->Rect();
    const float left = rect.x - EnemyControl::kKillMarginLeft;
    return {left, left + rect.w + EnemyControl::kKillMarginLeft, rect.y - EnemyControl::kKillMarginBot, true};
  }
  bool Outside(engine::Vec2 at) const { return set && (at.x < left || at.x > right || at.y < bot); }
};

}  // namespace nubo
