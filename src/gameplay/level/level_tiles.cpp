/*
 * Turns a drawn room into sprites and collision boxes, all in tile units. KindAt looks a cell's
 * mark up in the legend and also answers for cells past the room's bounds; SolidAt and GroundPart
 * build on it to choose edge parts. LayOutTiles first merges cells into boxes, lays the inner soil
 * as large tiled sprites, then walks the cells row by row from the floor for edges, details and
 * decor, and adds pits at the end. The random draws happen in that walk, so its order is part of
 * what a seed gives.
 */
#include "gameplay/level/level_tiles.h"

#include <algorithm>

namespace nubo {

namespace {

using Kind = LegendMark::Kind;

/// Tiles of each kind a set has.
constexpr int kVariants = 3;
/// How far decor strays from the middle of its tile, in tiles.
constexpr float kDecorJitter = 0.3f;
/// A pit's part is this many tiles deep: the ground's rows.
constexpr int kPitDepth = RoomPlan::kGroundRows;

Kind KindAt(const RoomPlan& room, const std::map<char, LegendMark>& legend, int column, int row) {
  // Past the room's ends the edge column goes on, so the ends show no edge tiles; above and below,
  // ground goes on too (a floor, a ceiling).
  const int c = std::clamp(column, 0, room.width - 1);
  if (row < 0) return Kind::Ground;
  // Rows above the top repeat the top row, so a roof cell there has ground above it: GroundPart
  // gives it no ground-top part and no decor stands on it.
  const int r = std::min(row, RoomPlan::kRows - 1);
  auto it = legend.find(room.At(c, r));
  return it == legend.end() ? Kind::Air : it->second.kind;
}

bool SolidAt(const RoomPlan& room, const std::map<char, LegendMark>& legend, int column, int row) {
  return KindAt(room, legend, column, row) == Kind::Ground;
}

std::string Variant(const std::string& stem, engine::Random& scatter, float otherChance) {
  // Range leaves out its upper bound, as the index draws below rely on, so this gives 1 or 2. With
  // otherChance 2/3 the parts 0, 1 and 2 are equally likely; with 1 a part other than 0 is drawn.
  const int v = scatter.Chance(otherChance) ? scatter.Range(1, kVariants) : 0;
  return stem + "-" + std::to_string(v);
}

}  // namespace

std::string GroundPart(const RoomPlan& room, const std::map<char, LegendMark>& legend, int column, int row) {
  const bool left = SolidAt(room, legend, column - 1, row);
  const bool right = SolidAt(room, legend, column + 1, row);
  const bool top = !SolidAt(room, legend, column, row + 1);
  const std::string stem = top ? "ground-top" : "ground";
  // This test must come first, or a column one tile wide would be taken for a left edge. A cell
  // with air above and to its left only gives ground-top-left; air below plays no part here.
  if (!left && !right) return stem + "-single";
  if (!left) return stem + "-left";
  if (!right) return stem + "-right";
  return top ? "ground-top-0" : "ground-fill-0";
}

RoomTiles LayOutTiles(const RoomPlan& room, const std::map<char, LegendMark>& legend, const LevelTheme& theme,
                      engine::Random& scatter) {
  RoomTiles out;
  const int w = room.width, h = RoomPlan::kRows;
  auto solid = [&](int c, int r) { return SolidAt(room, legend, c, r); };
  auto kindIs = [&](Kind k) {
    // k is copied because the returned test outlives the parameter it came from.
    return [&, k](int c, int r) { return room.At(c, r) != '.' && KindAt(room, legend, c, r) == k; };
  };
  auto interior = [&](int c, int r) {
    return solid(c, r) && GroundPart(room, legend, c, r) == "ground-fill-0";
  };

  out.solids = MergeCells(w, h, [&](int c, int r) { return room.At(c, r) != '.' && solid(c, r); });
  out.barriers = MergeCells(w, h, kindIs(Kind::Barrier));
  auto platform = kindIs(Kind::Platform);
  // MergeCells stacks equal rows, so they are split again here: {5, 6, 3, 2} becomes {5, 6, 3, 1}
  // and {5, 7, 3, 1}.
  for (engine::Rect run : MergeCells(w, h, platform)) {
    // Each row of platform is its own one-way run.
    for (int r = 0; r < static_cast<int>(run.h); ++r)
      out.platforms.push_back({run.x, run.y + static_cast<float>(r), run.w, 1});
  }

  // Soil inside the ground is drawn as few tiled rectangles; its variants and decals lie over it.
  for (const engine::Rect& block : MergeCells(w, h, interior))
    out.sprites.push_back(
        {"ground-fill-0", block, TileSprite::Role::Ground, TileOrder::kGround, false, {}, false});

  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      const engine::Rect cell{static_cast<float>(c), static_cast<float>(r), 1, 1};
      if (platform(c, r)) {
        const bool left = platform(c - 1, r), right = platform(c + 1, r);
        const char* part = !left && !right ? "platform-single"
                           : !left         ? "platform-left"
                           : !right        ? "platform-right"
                                           : "platform-mid";
        out.sprites.push_back(
            {part, cell, TileSprite::Role::Platform, TileOrder::kPlatform, false, {}, false});
        continue;
      }
      if (!solid(c, r) || room.At(c, r) == '.') continue;
      const std::string part = GroundPart(room, legend, c, r);
      if (part == "ground-fill-0") {
        // The merged block already covers this cell, so only a decal or a variant goes over it,
        // not both. With the default chances and some decals listed, a variant lands on 0.94 *
        // 0.35, about 33% of soil cells. A theme without decals makes no draw for them, which
        // shifts the later draws of the same seed.
        if (!theme.decals.empty() && scatter.Chance(theme.decalChance)) {
          const auto& decal =
              theme.decals[static_cast<std::size_t>(scatter.Range(0, static_cast<int>(theme.decals.size())))];
          out.sprites.push_back({decal,
                                 cell,
                                 TileSprite::Role::None,
                                 TileOrder::kSoilDetail,
                                 true,
                                 {c + 0.5f, r + 0.5f},
                                 false});
        } else if (scatter.Chance(theme.variantChance)) {
          out.sprites.push_back({Variant("ground-fill", scatter, 1),
                                 cell,
                                 TileSprite::Role::None,
                                 TileOrder::kSoilDetail,
                                 false,
                                 {},
                                 false});
        }
      } else {
        const bool surface = part == "ground-top-0";
        out.sprites.push_back({surface ? Variant("ground-top", scatter, 2.f / 3) : part,
                               cell,
                               TileSprite::Role::Ground,
                               TileOrder::kGround,
                               false,
                               {},
                               false});
        // Decor needs a '.' right above, so it does not stand in a cell that holds a mark.
        if (surface && !theme.decor.empty() && room.At(c, r + 1) == '.' && r + 1 < h &&
            scatter.Chance(theme.decorChance)) {
          const auto& decor =
              theme.decor[static_cast<std::size_t>(scatter.Range(0, static_cast<int>(theme.decor.size())))];
          // For column 7, x falls between 7.2 and 7.8; the foot is at r + 1, the top edge of the
          // tile.
          const float x = c + 0.5f + scatter.Range(-kDecorJitter, kDecorJitter);
          out.sprites.push_back({decor,
                                 cell,
                                 TileSprite::Role::Decor,
                                 TileOrder::kDecor,
                                 true,
                                 {x, r + 1.f},
                                 scatter.Chance(0.5f)});
        }
      }
      // A block with air below gets its underside shaded and outlined.
      if (r > 0 && !solid(c, r - 1))
        out.sprites.push_back(
            {"ground-bottom", cell, TileSprite::Role::None, TileOrder::kUnderside, false, {}, false});
    }
  }

  // Gaps in the floor fade to the depths, under the edge columns beside them too.
  if (theme.pits) {
    auto pitColumn = [&](int c) {
      auto gap = [&](int x) { return x >= 0 && x < w && !solid(x, 0); };
      return gap(c) || gap(c - 1) || gap(c + 1);
    };
    // An opening at columns 10 to 12 gives {9, 0, 5, 4}. Gaps with one or two ground columns
    // between them share one rectangle, because their widened edges meet.
    for (const engine::Rect& run : MergeCells(w, 1, [&](int c, int) { return pitColumn(c); }))
      out.sprites.push_back(
          {"pit", {run.x, 0, run.w, kPitDepth}, TileSprite::Role::None, TileOrder::kPit, false, {}, false});
  }
  return out;
}

}  // namespace nubo
