#pragma once
/// A shipped level made many times as long, in a private copy of the assets, for measuring how a
/// frame's cost grows with the level. It is never shipped.

#include <filesystem>
#include <set>
#include <string>

namespace nubo {

/// Repeats the sections of the level's widest room, all but its last (which ends the level), until
/// the room is at least `factor` times as wide. The copies keep only tiles and the shared legend's
/// marks that may recur: no start pipe, no level-own mark (pipes and their exits), no boss, no flag
/// or end building. `sharedMarks` are the marks of the shared legend.
std::string StretchLevel(const std::string& levelYaml, const std::set<char>& sharedMarks, int factor);

/// A temporary copy of the assets folder where one level is stretched; removed with the object.
class LongLevelAssets {
 public:
  /// `level` is the level's file under the assets folder, "Level/<map>/<n>_Lv.yaml".
  LongLevelAssets(const std::filesystem::path& assets, const std::string& level, int factor);
  ~LongLevelAssets();
  LongLevelAssets(const LongLevelAssets&) = delete;
  LongLevelAssets& operator=(const LongLevelAssets&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  /// The stretched main room's width in tiles, before and after.
  int ColumnsBefore() const { return before_; }
  int ColumnsAfter() const { return after_; }

 private:
  std::filesystem::path dir_;
  int before_ = 0, after_ = 0;
};

}  // namespace nubo
