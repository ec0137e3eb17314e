#pragma once
/// Levels as resources: read from "Level/<map>/<level>" (and daily levels), checked, and built into rooms.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/resource.h"
#include "engine/core/ref.h"
#include "gameplay/level/level_format.h"
#include "gameplay/level/level_theme.h"

namespace nubo {

class PipeIn;
class PipeOut;

/// A level read and checked: every mark's prefab and every theme found. Building it makes the
/// level's objects: a LevelControl at the root and a room with its camera, background, tiles and
/// placed objects for each room drawn.
class LevelAsset final : public engine::Resource {
 public:
  /// Rooms are laid out this far apart in the world, one above the other, so that they never touch.
  static constexpr float kRoomSpacing = 40;
  /// Half the view's height: 10 units, a little under 15 tiles.
  static constexpr float kViewHalfHeight = 5;
  /// A one-way platform's box along the top of its tiles, in tiles.
  static constexpr float kPlatformThickness = 0.3f;
  /// The physics layer of ground, walls and platforms.
  static constexpr const char* kGroundLayer = "Ground";

  /// Reads the level at `path` (file `path`.yaml) with the shared legend; null with "file:line: why".
  static std::shared_ptr<const LevelAsset> Load(engine::Engine& engine, const std::string& path,
                                                std::string& error);

  engine::Object* Instantiate(engine::Object* parent, std::string& error) const override;
  const LevelPlan& Plan() const { return plan; }

 private:
  struct Mark {
    std::shared_ptr<const engine::Prefab> prefab;
  };
  bool Prepare(engine::Engine& engine, std::string& error);
  /// Entry pipes wait for their exits until every room is built: an exit may lie in a later room.
  struct Links {
    struct Entry {
      engine::Ref<PipeIn> pipe;
      std::string exit;
      std::string where;
    };
    std::vector<Entry> entries;
    std::map<std::string, engine::Ref<PipeOut>> exits;  // "<room>/<mark>": the first of that mark
  };
  bool BuildRoom(engine::Object& level, std::size_t index, Links& links, std::string& error) const;

  LevelPlan plan;
  std::map<char, Mark> marks;
  std::map<std::string, std::shared_ptr<LevelTheme>> themes;
};

/// The shared legend, "Level/legend".
inline constexpr const char* kSharedLegend = "Level/legend";

/// Lets `engine.Assets()` load levels ("Level/...") and daily levels ("Zandrel/DailyChallenge/...").
void RegisterLevelLoader(engine::Engine& engine);

}  // namespace nubo
