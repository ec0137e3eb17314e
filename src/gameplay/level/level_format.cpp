/*
 * Parses the legend and the level from YAML trees into a LevelPlan, stopping at the first mistake
 * with its file and line. ParseLevel checks the top-level keys, lays the level's own marks over
 * the shared legend, and only then reads the rooms, whose marks must all be known. ParseRoom turns
 * drawn text, written from the top down, into a grid counted from the bottom up, and joins the
 * sections from left to right. Beside each cell it keeps the line it came from, for later error
 * messages.
 */
#include "gameplay/level/level_format.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace nubo {

namespace {

std::string At(const std::string& file, int line) { return fmt::format("{}:{}", file, line); }

bool ReadFloat(const engine::DataNode& node, float& out) {
  if (!node.IsScalar()) return false;
  char* end = nullptr;
  // The number must take up the whole text: "0.5x" stops at the x and fails. Empty text would also
  // end on the terminator, hence the separate test. `out` is overwritten even on failure.
  out = std::strtof(node.scalar.c_str(), &end);
  return end && *end == '\0' && !node.scalar.empty();
}

bool ReadInt(const engine::DataNode& node, int& out) {
  if (!node.IsScalar()) return false;
  char* end = nullptr;
  // Base 10 only, and "12.5" fails because reading stops at the point.
  out = static_cast<int>(std::strtol(node.scalar.c_str(), &end, 10));
  return end && *end == '\0' && !node.scalar.empty();
}

bool ParseMark(const std::string& key, const engine::DataNode& value, const std::string& file,
               LegendMark& mark, std::string& error) {
  // Set before any check, since the messages below use it and LevelAsset quotes it later.
  mark.where = At(file, value.line);
  // The size counts bytes, so a character that takes several in UTF-8 is refused. A space cannot
  // be a mark because ParseRoom reads it as '.'.
  if (key.size() != 1 || key[0] == ' ') {
    error = fmt::format("{}: a mark is one character other than a space, not '{}'", mark.where, key);
    return false;
  }
  if (!value.IsMap()) {
    error = fmt::format("{}: mark '{}' expected {{tile: ...}} or {{prefab: ...}}", mark.where, key);
    return false;
  }
  // `tile` is looked at first and settles the mark; the fields below belong to prefab marks.
  if (const engine::DataNode* tile = value.Get("tile")) {
    static const std::map<std::string, LegendMark::Kind> kTiles{{"air", LegendMark::Kind::Air},
                                                                {"ground", LegendMark::Kind::Ground},
                                                                {"platform", LegendMark::Kind::Platform},
                                                                {"barrier", LegendMark::Kind::Barrier}};
    auto it = kTiles.find(tile->scalar);
    if (!tile->IsScalar() || it == kTiles.end()) {
      error = fmt::format("{}: mark '{}': tile is air, ground, platform or barrier, not '{}'",
                          At(file, tile->line), key, tile->scalar);
      return false;
    }
    mark.kind = it->second;
    return true;
  }
  const engine::DataNode* prefab = value.Get("prefab");
  if (!prefab || !prefab->IsScalar() || prefab->scalar.empty()) {
    error = fmt::format("{}: mark '{}' names neither a tile nor a prefab", mark.where, key);
    return false;
  }
  mark.kind = LegendMark::Kind::Prefab;
  mark.prefab = prefab->scalar;
  for (const auto& [field, v] : value.fields) {
    if (field == "prefab") continue;
    if (field == "coins" || field == "score") {
      int& target = field == "coins" ? mark.coins : mark.score;
      if (!ReadInt(v, target)) {
        error = fmt::format("{}: mark '{}': {} expected a whole number", At(file, v.line), key, field);
        return false;
      }
    } else if (field == "start") {
      mark.start = v.IsScalar() && v.scalar == "true";
    } else if (field == "exit") {
      const auto slash = v.IsScalar() ? v.scalar.find('/') : std::string::npos;
      // Exactly one character must follow the first slash: "cave/P" has its slash at 4 and a
      // length of 6 = 4 + 2. "cave/" and "a/b/c" both fail. Whether the room and mark exist is
      // found out only when the level is built.
      if (slash == std::string::npos || slash == 0 || v.scalar.size() != slash + 2) {
        error = fmt::format("{}: mark '{}': exit expected \"<room>/<mark>\"", At(file, v.line), key);
        return false;
      }
      mark.exit = v.scalar;
    } else {
      // Anything else is a component of the prefab whose fields the mark sets.
      if (!v.IsMap()) {
        error = fmt::format("{}: mark '{}': {} expected the component's fields as a map", At(file, v.line),
                            key, field);
        return false;
      }
      // The fields are kept as text, to be written into a derived prefab later. A component name
      // the prefab lacks is therefore noticed in LevelAsset::Prepare, not here.
      mark.overrides.push_back({field, v.flow, At(file, v.line)});
    }
  }
  return true;
}

bool ParseRoom(const std::string& name, const engine::DataNode& node, const std::string& file,
               const std::map<char, LegendMark>& legend, RoomPlan& room, std::string& error) {
  room.name = name;
  if (!node.IsMap()) {
    error = fmt::format("{}: room '{}' expected theme and sections", At(file, node.line), name);
    return false;
  }
  const engine::DataNode* theme = node.Get("theme");
  if (!theme || !theme->IsScalar()) {
    error = fmt::format("{}: room '{}' needs a theme", At(file, node.line), name);
    return false;
  }
  room.theme = theme->scalar;
  if (const engine::DataNode* type = node.Get("type")) {
    // Left false without a `type`, which lets the theme's map type apply.
    room.hasType = true;
    if (type->scalar == "Mainland") {
      room.type = MapType::Mainland;
    } else if (type->scalar == "Profound") {
      room.type = MapType::Profound;
    } else {
      error = fmt::format("{}: room '{}': type is Mainland or Profound, not '{}'", At(file, type->line), name,
                          type->scalar);
      return false;
    }
  }
  if (const engine::DataNode* music = node.Get("music")) room.music = music->scalar;
  const engine::DataNode* sections = node.Get("sections");
  if (!sections || !sections->IsList() || sections->items.empty()) {
    error = fmt::format("{}: room '{}' needs a list of sections", At(file, node.line), name);
    return false;
  }
  // Row 0 is the floor. Each section appends its columns to all the rows, so they stay equally
  // long.
  room.cells.assign(RoomPlan::kRows, std::string());
  room.lines.assign(RoomPlan::kRows, std::vector<int>());
  for (const engine::DataNode& section : sections->items) {
    if (!section.IsScalar()) {
      error = fmt::format("{}: room '{}': a section is a block of rows", At(file, section.line), name);
      return false;
    }
    std::vector<std::string> rows;
    std::istringstream text(section.scalar);
    for (std::string row; std::getline(text, row);) rows.push_back(row);
    while (!rows.empty() && rows.back().find_first_not_of(' ') == std::string::npos) rows.pop_back();
    // A literal block starts on the line after its indicator.
    const int firstLine = section.line + 1;
    // The rows above the ground; the limit adds one for the ground line, which is the topmost
    // ground row.
    const int above = RoomPlan::kRows - RoomPlan::kGroundRows;
    if (rows.empty() || static_cast<int>(rows.size()) > above + 1) {
      error = fmt::format("{}: room '{}': a section has 1 to {} rows (the last is the ground line), not {}",
                          At(file, firstLine), name, above + 1, rows.size());
      return false;
    }
    // The longest row sets the section's width; shorter ones are filled up with '.' on the right.
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    const int n = static_cast<int>(rows.size());
    // A first row of nothing but ground is a roof: it goes on up to the room's top.
    const bool roof =
        n > 1 && rows[0].size() == width && std::all_of(rows[0].begin(), rows[0].end(), [&](char m) {
          // A lone row is the ground line, not a roof, and a first row shorter than the section
          // does not count either, as it would leave a gap.
          auto it = legend.find(m);
          return it != legend.end() && it->second.kind == LegendMark::Kind::Ground;
        });
    // Goes from the floor up. If kGroundRows were 3 and four rows were written, rows 0 to 2 would
    // take written row 3, rows 3, 4 and 5 would take 2, 1 and 0, and from row 6 on `i` is
    // negative: empty, or the roof's row 0 again.
    for (int r = 0; r < RoomPlan::kRows; ++r) {
      // Written row i sits at kGroundRows - 1 + (n - 1 - i); below the ground line the last row repeats.
      int i = r < RoomPlan::kGroundRows - 1 ? n - 1 : n - 1 - (r - (RoomPlan::kGroundRows - 1));
      if (i < 0 && roof) i = 0;
      const bool written = i >= 0;
      const bool repeated = r < RoomPlan::kGroundRows - 1;
      for (std::size_t c = 0; c < width; ++c) {
        char mark = written && c < rows[static_cast<std::size_t>(i)].size()
                        ? rows[static_cast<std::size_t>(i)][c]
                        : '.';
        // Cells above the drawing have no line of their own and report the section's first.
        const int line = written ? firstLine + i : firstLine;
        if (mark == ' ') mark = '.';
        // Filled-in cells pass through this lookup too, so '.' must itself be in the legend
        // wherever a drawing leaves gaps.
        auto it = legend.find(mark);
        if (it == legend.end()) {
          error =
              fmt::format("{}: room '{}': unknown mark '{}' in column {}", At(file, line), name, mark, c + 1);
          return false;
        }
        // Only tiles run down to the floor: a coin on the ground line stands there once.
        if (repeated && it->second.kind == LegendMark::Kind::Prefab) mark = '.';
        // Both grow together: lines[r][c] must stay the source line of cells[r][c], as LevelAsset
        // indexes them alike.
        room.cells[static_cast<std::size_t>(r)] += mark;
        room.lines[static_cast<std::size_t>(r)].push_back(line);
      }
    }
    room.width += static_cast<int>(width);
  }
  // Widens a narrow room by repeating its last column. A prefab there continues as '.', so that no
  // second copy is placed. Each section has at least one column, since blank rows at its end were
  // dropped and an empty one refused, so back() has something to return.
  while (room.width < RoomPlan::kMinColumns) {
    for (int r = 0; r < RoomPlan::kRows; ++r) {
      std::string& row = room.cells[static_cast<std::size_t>(r)];
      auto last = legend.find(row.back());
      row += last != legend.end() && last->second.kind == LegendMark::Kind::Prefab ? '.' : row.back();
      room.lines[static_cast<std::size_t>(r)].push_back(room.lines[static_cast<std::size_t>(r)].back());
    }
    ++room.width;
  }
  return true;
}

}  // namespace

char RoomPlan::At(int column, int row) const {
  // Anything outside the room reads as '.', so callers may look past the edges.
  if (row < 0 || row >= kRows || column < 0 || column >= width) return '.';
  return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

bool ParseLegend(const engine::DataNode& node, const std::string& file, std::map<char, LegendMark>& legend,
                 std::string& error) {
  // An empty legend is allowed and leaves the marks already in the map as they are.
  if (node.kind == engine::DataNode::Kind::Null) return true;
  if (!node.IsMap()) {
    error = fmt::format("{}: the legend maps marks to tiles or prefabs", At(file, node.line));
    return false;
  }
  for (const auto& [key, value] : node.fields) {
    LegendMark mark;
    if (!ParseMark(key, value, file, mark, error)) return false;
    // Replaces an earlier mark of the same character as a whole; fields of the shared mark are not
    // merged in.
    legend[key[0]] = mark;
  }
  return true;
}

bool ParseLevel(const engine::DataNode& root, const std::string& file,
                std::map<char, LegendMark> sharedLegend, LevelPlan& out, std::string& error) {
  out = LevelPlan{};
  out.file = file;
  if (!root.IsMap()) {
    error = fmt::format("{}:1: a level is a map of time, stars, legend and rooms", file);
    return false;
  }
  // Checked before anything is read, so a misspelt key is an error rather than a setting silently
  // left at its default.
  for (const auto& [key, value] : root.fields) {
    if (key != "time" && key != "stars" && key != "legend" && key != "rooms") {
      error = fmt::format("{}: unknown key '{}' (time, stars, legend, rooms)", At(file, value.line), key);
      return false;
    }
  }
  // Optional: without it the plan's default time stays.
  if (const engine::DataNode* time = root.Get("time"); time && (!ReadInt(*time, out.time) || out.time < 1)) {
    error = fmt::format("{}: time expected whole seconds, at least 1", At(file, time->line));
    return false;
  }
  if (const engine::DataNode* stars = root.Get("stars")) {
    bool ok = stars->IsList() && stars->items.size() == 3;
    // Stops at the first item that is not a number.
    for (std::size_t i = 0; ok && i < 3; ++i) ok = ReadFloat(stars->items[i], out.stars[i]);
    if (!ok) {
      error = fmt::format("{}: stars expected three fractions of the total score", At(file, stars->line));
      return false;
    }
  }
  // The legend must be complete before the rooms, which are checked against it, wherever the file
  // puts it.
  out.legend = std::move(sharedLegend);
  if (const engine::DataNode* legend = root.Get("legend"))
    if (!ParseLegend(*legend, file, out.legend, error)) return false;
  const engine::DataNode* rooms = root.Get("rooms");
  if (!rooms || !rooms->IsMap() || rooms->fields.empty()) {
    error = fmt::format("{}: a level needs rooms", At(file, rooms ? rooms->line : 1));
    return false;
  }
  // A room's place in this list matters: LevelAsset::BuildRoom derives its height in the world
  // from the index.
  for (const auto& [name, node] : rooms->fields) {
    RoomPlan room;
    if (!ParseRoom(name, node, file, out.legend, room, error)) return false;
    out.rooms.push_back(std::move(room));
  }
  return true;
}

}  // namespace nubo
