#pragma once
/// The level format: rooms drawn in characters, one for each tile, in sections joined left to right.
///
///   time: 240
///   stars: [0, 0.45, 0.8]
///   legend:
///     "1": {prefab: prefabs/pipe/in_down, PipeInDown: {speed: 2}}
///   rooms:
///     meadow:
///       theme: forest
///       sections:
///         - |
///           ......ooo.....
///           .S..........1.
///           ######..######
///
/// A room is 17 tiles high. A section's last row is the ground line, the fourth row from the floor,
/// and is repeated down to the floor; rows above it go up from there, and empty ones need not be
/// written. A first row of nothing but ground is a roof and goes on up to the top. Marks come from the shared
/// legend (Level/legend) and the level's own.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "gameplay/map_type.h"

namespace nubo {

/// Fields that a mark sets on one component of its prefab: the component of that class on the
/// prefab's root or else on the first child that carries one.
struct LegendOverride {
  std::string component;  // the class name
  std::string fields;     // the fields, as one line of flow YAML
  std::string where;      // "file:line" where the mark names the component
};

/// What a mark of the legend stands for.
struct LegendMark {
  enum class Kind { Air, Ground, Platform, Barrier, Prefab };
  Kind kind = Kind::Air;
  std::string prefab;  // a prefab path, for Kind::Prefab
  std::vector<LegendOverride> overrides;
  int coins = 0, score = 0;  // what one placed mark can give, for the room's totals
  bool start = false;        // its exit pipe can start the level in its room
  std::string exit;          // for an entry pipe: "<room>/<mark>", the exit pipe it leads to
  std::string where;         // "file:line" of the legend entry
};

/// One room as drawn: its cells from the floor up.
struct RoomPlan {
  /// Rooms are this many tiles high; the lowest kGroundRows are ground.
  static constexpr int kRows = 17;
  static constexpr int kGroundRows = 4;
  /// The fewest columns a room has: the view of the widest screen kept (21:9, 10 units high).
  /// A narrower room repeats its last column, so that no screen shape looks past its end.
  static constexpr int kMinColumns = 35;

  std::string name;
  std::string theme;
  bool hasType = false;
  MapType type = MapType::Mainland;
  std::string music;  // empty: the theme's
  int width = 0;      // in tiles
  /// cells[row][column], row 0 the floor; '.' outside what was written.
  std::vector<std::string> cells;
  /// The file line each cell came from, for errors.
  std::vector<std::vector<int>> lines;

  char At(int column, int row) const;
};

/// A parsed level, ready to build.
struct LevelPlan {
  std::string file;
  int time = 240;  // seconds
  float stars[3] = {0, 0.5f, 0.8f};
  std::map<char, LegendMark> legend;
  std::vector<RoomPlan> rooms;
};

/// Reads the shared legend file into `legend`.
bool ParseLegend(const engine::DataNode& node, const std::string& file, std::map<char, LegendMark>& legend,
                 std::string& error);
/// Parses a level; the shared legend comes first and the level's own overrides it. Every fault is
/// "file:line: what".
bool ParseLevel(const engine::DataNode& root, const std::string& file,
                std::map<char, LegendMark> sharedLegend, LevelPlan& out, std::string& error);

}  // namespace nubo
