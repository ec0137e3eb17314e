/*
 * Lengthens a level by editing its YAML tree, then puts the result into a temporary copy of the
 * assets. A room's width is the sum of its sections' widths, and the helper that measures rooms
 * for stretching also measures the outcome. The constructor copies, stretches, overwrites and
 * measures in that order; the destructor deletes the folder, so the object must outlive whatever
 * reads from it.
 */
#include "bench/long_level.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace nubo {

namespace {

constexpr char kAir = '.';
/// Shared marks that a level has once: its start pipe, its boss, its flag and its end building.
constexpr std::string_view kOnceMarks = "S@FC";

/// The width of a section: its longest row.
int Columns(const std::string& section) {
  int widest = 0, row = 0;
  for (char c : section) {
    if (c == '\n') {
      widest = std::max(widest, row);
      row = 0;
    } else {
      ++row;
    }
  }
  // The last row may have no newline after it, so it is compared here: "ab\nabcd" gives 4.
  return std::max(widest, row);
}

// Marks are replaced one for one and newlines are left alone, so a section keeps its width.
std::string Scrub(std::string section, const std::set<char>& keep) {
  for (char& c : section)
    if (c != '\n' && !keep.count(c)) c = kAir;
  return section;
}

int RoomColumns(const YAML::Node& sections) {
  int columns = 0;
  for (const auto& s : sections) columns += Columns(s.as<std::string>());
  return columns;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

std::string StretchLevel(const std::string& levelYaml, const std::set<char>& sharedMarks, int factor) {
  YAML::Node level = YAML::Load(levelYaml);
  YAML::Node widest;
  int widestColumns = -1;
  for (const auto& room : level["rooms"]) {
    const int columns = RoomColumns(room.second["sections"]);
    if (columns > widestColumns) {
      widestColumns = columns;
      widest = room.second;
    }
  }
  if (!widest) throw std::runtime_error("the level has no rooms");

  std::set<char> keep = sharedMarks;
  for (char c : kOnceMarks) keep.erase(c);
  for (const auto& mark : level["legend"]) {
    const std::string name = mark.first.as<std::string>();
    if (name.size() == 1) keep.erase(name[0]);
  }

  std::vector<std::string> sections;
  for (const auto& s : widest["sections"]) sections.push_back(s.as<std::string>());
  const std::string last = sections.back();
  // A lone section is itself repeated, and its unscrubbed original still comes last.
  std::vector<std::string> repeated(sections.begin(), sections.end() - (sections.size() > 1 ? 1 : 0));
  int repeatedColumns = 0;
  for (auto& s : repeated) {
    s = Scrub(s, keep);
    repeatedColumns += Columns(s);
  }

  YAML::Node stretched(YAML::NodeType::Sequence);
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) stretched.push_back(sections[i]);
  int columns = widestColumns;
  // Whole rounds are added, so the width can pass the target: sections of 20, 30 and 10 columns
  // with factor 10 take 11 rounds of 50 and end at 610, not 600. The second test stops repeated
  // sections of no width from looping for ever.
  while (columns < factor * widestColumns && repeatedColumns > 0) {
    for (const auto& s : repeated) stretched.push_back(s);
    columns += repeatedColumns;
  }
  stretched.push_back(last);
  // `widest` shares its node with `level`, so this edit appears when `level` is emitted.
  widest["sections"] = stretched;
  YAML::Emitter out;
  out << level;
  return out.c_str();
}

LongLevelAssets::LongLevelAssets(const std::filesystem::path& assets, const std::string& level, int factor) {
  std::string pattern = (std::filesystem::temp_directory_path() / "nubo-long-level-XXXXXX").string();
  // mkdtemp fills in the X's in place, hence the writable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  dir_ = pattern;
  std::filesystem::copy(assets, dir_, std::filesystem::copy_options::recursive);

  std::set<char> shared;
  for (const auto& mark : YAML::LoadFile((assets / "Level/legend.yaml").string()))
    if (const std::string name = mark.first.as<std::string>(); name.size() == 1) shared.insert(name[0]);
  const std::string original = ReadText(assets / level);
  const std::string longer = StretchLevel(original, shared, factor);
  std::ofstream(dir_ / level, std::ios::binary | std::ios::trunc) << longer;

  auto widthOf = [](const std::string& yaml) {
    int widest = 0;
    for (const auto& room : YAML::Load(yaml)["rooms"])
      widest = std::max(widest, RoomColumns(room.second["sections"]));
    return widest;
  };
  before_ = widthOf(original);
  after_ = widthOf(longer);
}

LongLevelAssets::~LongLevelAssets() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace nubo
