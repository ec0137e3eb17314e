#pragma once
/// How far each tile of a level is from its goal, counted in tiles through open cells and pipes.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace nubo {

struct LevelPlan;

/// A breadth-first distance field over every room of a level: the goal cells are those of the
/// victory flag or the end building; walls and barriers block, everything else is open, and an
/// entry pipe joins the tiles above it to the exit pipe it names. A guide for the search, not a
/// model of jumps.
class RouteMap {
 public:
  static constexpr int kUnreached = 1 << 20;

  /// False with `error` set when the level has no goal.
  bool Build(const LevelPlan& plan, std::string& error);
  /// The distance of the tile that holds `local` (room coordinates, world units), or of its nearest
  /// reached neighbour when that tile is inside ground.
  int DistanceAt(int room, engine::Vec2 local) const;
  int RoomIndex(const std::string& name) const;

 private:
  struct Room {
    std::string name;
    int width = 0;
    std::vector<int> distance;  // [row * width + column]
    std::vector<bool> open;
  };
  int& At(int room, int column, int row) {
    return rooms[static_cast<std::size_t>(room)].distance[Index(room, column, row)];
  }
  std::size_t Index(int room, int column, int row) const;
  bool Inside(int room, int column, int row) const;

  std::vector<Room> rooms;
};

}  // namespace nubo
