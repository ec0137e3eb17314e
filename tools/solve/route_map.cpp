/*
 * Fills every room's grid with the number of steps to the nearest goal, then answers lookups for a
 * position. Build first creates all rooms, then reads the drawn cells to mark blocked ones, queue
 * the goals and collect pipe links, and last floods outwards from all goals at once. DistanceAt
 * only reads the finished field; before a successful Build it gives kUnreached everywhere. A
 * room's index is its place in the plan, and row 0 is the lowest row.
 */
#include "solve/route_map.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "gameplay/level/level_format.h"
#include "gameplay/tiled_control.h"

namespace nubo {
namespace {

constexpr float kTile = TiledControl::SIZE_WIDTH;
/// The hero's position is his middle, this many tiles above his feet.
constexpr float kMiddleAboveFeet = 0.72f;
constexpr float kHalfTile = 0.5f;
/// Tiles above an entry pipe's own cell from which the hero can press down into it.
constexpr int kPipeReach = 2;

bool IsGoal(const LegendMark& mark) { return mark.prefab.find("victory") != std::string::npos; }

}  // namespace

// Row by row, using the room's own width: in a room 40 wide, column 3 of row 2 is 83. Nothing is
// checked here, so callers test Inside first or stay within the drawn size.
std::size_t RouteMap::Index(int room, int column, int row) const {
  const auto width = static_cast<std::size_t>(rooms[static_cast<std::size_t>(room)].width);
  return static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
}

// The room is tested first, so that a bad index never reaches rooms[].
bool RouteMap::Inside(int room, int column, int row) const {
  return room >= 0 && room < static_cast<int>(rooms.size()) && column >= 0 &&
         column < rooms[static_cast<std::size_t>(room)].width && row >= 0 && row < RoomPlan::kRows;
}

int RouteMap::RoomIndex(const std::string& name) const {
  for (std::size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i].name == name) return static_cast<int>(i);
  return -1;
}

bool RouteMap::Build(const LevelPlan& plan, std::string& error) {
  rooms.clear();
  struct Cell {
    int room, column, row;
  };
  std::deque<Cell> queue;
  // Pipe links, both ways: the search only needs to know that the rooms touch there.
  std::vector<std::pair<Cell, Cell>> links;
  // All rooms must exist before any cell is read, since an exit may name a room that comes later
  // in the plan.
  for (const RoomPlan& drawn : plan.rooms) {
    Room room;
    room.name = drawn.name;
    room.width = drawn.width;
    room.distance.assign(static_cast<std::size_t>(drawn.width) * RoomPlan::kRows, kUnreached);
    room.open.assign(room.distance.size(), true);
    rooms.push_back(std::move(room));
  }
  for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
    const RoomPlan& drawn = plan.rooms[i];
    const int index = static_cast<int>(i);
    for (int r = 0; r < RoomPlan::kRows; ++r)
      for (int c = 0; c < drawn.width; ++c) {
        // A cell without a legend mark stays open.
        const auto found = plan.legend.find(drawn.At(c, r));
        if (found == plan.legend.end()) continue;
        const LegendMark& mark = found->second;
        if (mark.kind == LegendMark::Kind::Ground || mark.kind == LegendMark::Kind::Barrier)
          rooms[i].open[Index(index, c, r)] = false;
        if (IsGoal(mark)) {
          At(index, c, r) = 0;
          queue.push_back({index, c, r});
        }
        if (mark.exit.empty()) continue;
        // An exit reads as room, slash, mark: "cave/B" leads to the cells drawn 'B' in room
        // "cave". An exit with an unknown room, no slash or nothing after the slash adds no link.
        const std::size_t slash = mark.exit.find('/');
        const int target = RoomIndex(mark.exit.substr(0, slash));
        if (target < 0 || slash == std::string::npos || slash + 1 >= mark.exit.size()) continue;
        const RoomPlan& other = plan.rooms[static_cast<std::size_t>(target)];
        for (int tr = 0; tr < RoomPlan::kRows; ++tr)
          for (int tc = 0; tc < other.width; ++tc)
            if (other.At(tc, tr) == mark.exit[slash + 1])
              for (int up = 1; up <= kPipeReach; ++up)
                links.push_back({{index, c, r + up}, {target, tc, tr}});
      }
  }
  if (queue.empty()) {
    error = plan.file + ": no victory flag to reach";
    return false;
  }
  // The queue is first in, first out and each step costs 1, so the first distance a cell gets is
  // its shortest and is never changed. Inside also drops link ends that lie above the top row.
  auto reach = [&](const Cell& from, const Cell& to) {
    if (!Inside(to.room, to.column, to.row)) return;
    if (!rooms[static_cast<std::size_t>(to.room)].open[Index(to.room, to.column, to.row)]) return;
    int& d = At(to.room, to.column, to.row);
    if (d != kUnreached) return;
    d = At(from.room, from.column, from.row) + 1;
    queue.push_back(to);
  };
  while (!queue.empty()) {
    const Cell cell = queue.front();
    queue.pop_front();
    reach(cell, {cell.room, cell.column + 1, cell.row});
    reach(cell, {cell.room, cell.column - 1, cell.row});
    reach(cell, {cell.room, cell.column, cell.row + 1});
    reach(cell, {cell.room, cell.column, cell.row - 1});
    for (const auto& [a, b] : links) {
      if (a.room == cell.room && a.column == cell.column && a.row == cell.row) reach(cell, b);
      if (b.room == cell.room && b.column == cell.column && b.row == cell.row) reach(cell, a);
    }
  }
  return true;
}

int RouteMap::DistanceAt(int room, engine::Vec2 local) const {
  // The cell just above the feet: the one the hero stands in.
  const int column = static_cast<int>(std::floor(local.x / kTile));
  // Standing on row 2, the feet are at 3.0 and the middle at 3.72: 3.72 - 0.72 + 0.5 = 3.5, which
  // gives row 3. The half tile keeps that row even if the feet sink slightly into the ground.
  const int row = static_cast<int>(std::floor(local.y / kTile - kMiddleAboveFeet + kHalfTile));
  if (Inside(room, column, row)) {
    const int own = rooms[static_cast<std::size_t>(room)].distance[Index(room, column, row)];
    if (own != kUnreached) return own;
  }
  // Pressed into a wall or a box: the nearest open neighbour, one step further.
  int best = kUnreached;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc)
      if (Inside(room, column + dc, row + dr))
        best = std::min(best,
                        rooms[static_cast<std::size_t>(room)].distance[Index(room, column + dc, row + dr)]);
  // kUnreached is returned as it is, without the extra step, so that callers can compare against
  // it.
  return best == kUnreached ? best : best + 1;
}

}  // namespace nubo
