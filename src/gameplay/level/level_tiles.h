#pragma once
/// How the builder turns a room's marks into tiles: edge and corner parts, merged ground, decor.

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "gameplay/level/level_format.h"
#include "gameplay/level/level_theme.h"

namespace nubo {

/// One sprite of a room's tiles, placed in tile units from the room's lower left corner.
struct TileSprite {
  enum class Role { Ground, Platform, Decor, None };
  std::string part;    // of the theme's atlas
  engine::Rect cells;  // the cells it covers; more than one is drawn tiled
  Role role = Role::Ground;
  int order = 0;  // sorting order within the default layer
  /// Decor and decals stand with their pivot at `foot`, in tiles, rather than filling their cells.
  bool atFoot = false;
  engine::Vec2 foot;
  bool flip = false;  // faces left
};

/// A room's tiles: what to draw and what is solid, in tile units.
struct RoomTiles {
  std::vector<TileSprite> sprites;
  std::vector<engine::Rect> solids;     // ground, merged into few boxes
  std::vector<engine::Rect> platforms;  // one-way, a box along the top of each run
  std::vector<engine::Rect> barriers;   // invisible walls
};

/// Sorting orders of the room's layers of tiles, back to front.
struct TileOrder {
  static constexpr int kPit = -20;
  static constexpr int kGround = 0;
  static constexpr int kSoilDetail = 1;
  static constexpr int kUnderside = 2;
  static constexpr int kPlatform = 3;
  static constexpr int kDecor = 4;
};

/// Chooses every tile of the room. `scatter` decides variants and decor, so the same seed gives
/// the same room.
RoomTiles LayOutTiles(const RoomPlan& room, const std::map<char, LegendMark>& legend, const LevelTheme& theme,
                      engine::Random& scatter);

/// The part a ground cell takes from its neighbours (variants as "-0"; the caller picks one).
std::string GroundPart(const RoomPlan& room, const std::map<char, LegendMark>& legend, int column, int row);

/// Cells for which `take` holds, merged into rectangles: runs along each row, stacked while equal.
template <class Take>
std::vector<engine::Rect> MergeCells(int width, int height, Take take);

template <class Take>
std::vector<engine::Rect> MergeCells(int width, int height, Take take) {
  std::vector<engine::Rect> done;
  std::vector<engine::Rect> open;  // rectangles that reach the row below the current one
  for (int r = 0; r < height; ++r) {
    std::vector<engine::Rect> next;
    for (int c = 0; c < width;) {
      if (!take(c, r)) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < width && take(c, r)) ++c;
      const engine::Rect run{static_cast<float>(start), static_cast<float>(r), static_cast<float>(c - start),
                             1};
      auto same = std::find_if(open.begin(), open.end(),
                               [&](const engine::Rect& o) { return o.x == run.x && o.w == run.w; });
      if (same != open.end()) {
        engine::Rect grown = *same;
        grown.h += 1;
        next.push_back(grown);
        open.erase(same);
      } else {
        next.push_back(run);
      }
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

}  // namespace nubo
