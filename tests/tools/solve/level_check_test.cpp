// Every shipped level, built in the real game and checked for the faults a player would meet: a room
// without a way on, a pipe that leads nowhere, a creep or coin inside the ground, a rescue point or
// pipe exit over a hole or beside a trap, and a boss arena too narrow or uneven for the widest screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/daily_challenge_data.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "drive/driver.h"
#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_intro.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/enemy_control.h"
#include "gameplay/level/level_builder.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/coin_item.h"
#include "gameplay/objects/pipe/check_point_control.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/traps/trap_control.h"
#include "gameplay/tiled_control.h"
#include "solve/route_map.h"

namespace {

constexpr float kLevelTile = 0.68f;
/// The widest screen's view: 21:9 at the game's fixed height.
constexpr float kWidestView = 2 * nubo::LevelAsset::kViewHalfHeight * 21 / 9;
/// What a boss arena keeps beyond the view on each side: where its boss is shown before it walks in.
constexpr float kArenaSpare = 2;
/// A body may touch the ground it stands on; only this much inside it counts.
constexpr float kInside = 0.12f;
/// Ground must lie this close under a rescue point or a pipe exit.
constexpr float kSafeDrop = 1.5f * kLevelTile;

/// Where a shipped level starts in the driver, and where its file lies.
struct Shipped {
  std::string start;  // "level 1_The_Forest/1_Lv" or "daily 3"
  std::string name;
};

std::vector<Shipped> ShippedLevels(nubo::Driver& driver) {
  std::string error;
  EXPECT_TRUE(driver.Run("frames 1", error)) << error;
  std::vector<Shipped> levels;
  const nubo::DataManager* manager = nubo::DataManager::Instance();
  if (!manager) return levels;
  for (const nubo::MapData& map : manager->GetGameData()->maps)
    for (const nubo::LevelData& level : map.levels) {
      const std::string name = map.folderName + "/" + level.templateName;
      levels.push_back({"level " + name, name});
    }
  for (int day = 1; day <= nubo::DailyChallengeData::kDays; ++day)
    levels.push_back({"daily " + std::to_string(day), "daily level " + std::to_string(day)});
  return levels;
}

/// The name the level gave a placed object ("coin_12_5": its mark's prefab, column and row).
std::string PlacedName(const engine::Object& object) {
  const engine::Object* o = &object;
  while (o->Parent() && o->Parent()->Parent() && !o->Parent()->Parent()->Find<nubo::MapControl>())
    o = o->Parent();
  return o->Name();
}

/// The collider's bounds drawn in by `by` on every side.
engine::Rect Shrunk(engine::Rect r, float by) {
  return {r.x + by, r.y + by, std::max(0.f, r.w - 2 * by), std::max(0.f, r.h - 2 * by)};
}

bool Within(const engine::Object& object, const engine::Object& root) {
  for (const engine::Object* o = &object; o; o = o->Parent())
    if (o == &root) return true;
  return false;
}

/// Solid ground (not a one-way platform, not a box) overlapping the rectangle, apart from `self`.
bool GroundIn(engine::Physics& physics, engine::Rect r, const engine::Object* self) {
  const engine::LayerMask ground = physics.Mask({nubo::LevelAsset::kGroundLayer});
  for (engine::Collider* hit : physics.OverlapBoxAll({r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h}, 0, ground)) {
    if (hit->Trigger() || hit->UsedByEffector()) continue;
    if (self && Within(hit->GetObject(), *self)) continue;
    if (hit->AttachedRigidbody()) continue;  // boxes and platforms move; the tiles do not
    return true;
  }
  return false;
}

/// How far below `from` the first ground lies, or a large number over a hole.
float DropBelow(engine::Physics& physics, engine::Vec2 from) {
  const engine::LayerMask ground = physics.Mask({nubo::LevelAsset::kGroundLayer});
  const auto hit = physics.RayCast(from, {0, -1}, 20, ground, false);
  return hit ? hit->distance : 1e9f;
}

/// A trap or a creep that stands still within a tile of `at`.
bool HazardBeside(engine::Engine& game, engine::Vec2 at) {
  for (const nubo::TrapControl* trap : game.FindAll<nubo::TrapControl>()) {
    const engine::Vec2 p = trap->Position();
    if (std::fabs(p.x - at.x) < 1.5f * kLevelTile && std::fabs(p.y - at.y) < 1.5f * kLevelTile) return true;
  }
  return false;
}

void CheckRoute(engine::Engine& game, const std::string& path) {
  std::string error;
  const auto resource = game.Assets().Load(path, error);
  const auto* asset = dynamic_cast<const nubo::LevelAsset*>(resource.get());
  ASSERT_NE(asset, nullptr) << error;
  const nubo::LevelPlan& plan = asset->Plan();
  nubo::RouteMap route;
  ASSERT_TRUE(route.Build(plan, error)) << error;
  for (std::size_t r = 0; r < plan.rooms.size(); ++r) {
    const nubo::RoomPlan& room = plan.rooms[r];
    for (int row = 0; row < nubo::RoomPlan::kRows; ++row)
      for (int column = 0; column < room.width; ++column) {
        const auto mark = plan.legend.find(room.At(column, row));
        if (mark == plan.legend.end() || mark->second.kind != nubo::LegendMark::Kind::Prefab) continue;
        const std::string& prefab = mark->second.prefab;
        const std::string where =
            room.name + " column " + std::to_string(column) + " row " + std::to_string(row);
        // Each pipe out of a room leads to a room that has the exit it names.
        if (const std::string& exit = mark->second.exit; !exit.empty()) {
          const std::string target = exit.substr(0, exit.find('/'));
          const auto to = std::find_if(plan.rooms.begin(), plan.rooms.end(),
                                       [&](const nubo::RoomPlan& other) { return other.name == target; });
          EXPECT_NE(to, plan.rooms.end()) << where << ": the pipe leads to no room " << exit;
        }
        // Whoever comes out of a pipe can go on to the goal.
        if (prefab.find("pipe/out") != std::string::npos) {
          const engine::Vec2 feet{(column + 0.5f) * kLevelTile, (row + 1.72f) * kLevelTile};
          EXPECT_LT(route.DistanceAt(static_cast<int>(r), feet), nubo::RouteMap::kUnreached)
              << where << ": no way on from this pipe";
        }
      }
  }
}

void CheckBuilt(engine::Engine& game) {
  engine::Physics& physics = game.Physics();
  // Every room is put in the world at once: rooms lie far apart, so their queries never meet.
  for (nubo::MapControl* room : game.FindAll<nubo::MapControl>(true)) room->GetObject().SetActive(true);

  for (const nubo::EnemyControl* enemy : game.FindAll<nubo::EnemyControl>()) {
    std::vector<engine::Collider*> colliders;
    enemy->GetObject().FindAllInChildren(colliders, false);
    for (const engine::Collider* body : colliders) {
      if (body->Trigger()) continue;  // pop-up creeps and leapers hide in the ground by design
      EXPECT_FALSE(GroundIn(physics, Shrunk(body->Bounds(), kInside), &enemy->GetObject()))
          << PlacedName(enemy->GetObject()) << " starts inside the ground";
    }
  }
  for (const nubo::CoinItem* coin : game.FindAll<nubo::CoinItem>()) {
    std::vector<engine::Collider*> colliders;
    coin->GetObject().FindAllInChildren(colliders, false);
    for (const engine::Collider* body : colliders)
      EXPECT_FALSE(GroundIn(physics, Shrunk(body->Bounds(), kInside), &coin->GetObject()))
          << PlacedName(coin->GetObject()) << " lies inside the ground";
  }
  for (const nubo::CheckPointControl* point : game.FindAll<nubo::CheckPointControl>()) {
    EXPECT_LT(DropBelow(physics, point->RescuePosition()), kSafeDrop)
        << point->GetObject().Name() << ": the rescue point is over a hole";
    EXPECT_FALSE(HazardBeside(game, point->RescuePosition()))
        << point->GetObject().Name() << ": a trap beside it";
  }
  for (const nubo::PipeOut* pipe : game.FindAll<nubo::PipeOut>()) {
    EXPECT_LT(DropBelow(physics, pipe->Position()), kSafeDrop)
        << pipe->GetObject().Name() << ": the pipe lets out over a hole";
    EXPECT_FALSE(HazardBeside(game, pipe->Position())) << pipe->GetObject().Name() << ": a trap beside it";
  }

  // A boss arena: the widest view and a little more on each side, flat, with no wall in it.
  for (const nubo::BossControl* boss : game.FindAll<nubo::BossControl>()) {
    const nubo::BossIntro* intro = boss->Intro();
    ASSERT_NE(intro, nullptr) << boss->GetObject().Name();
    const float half = kWidestView / 2 + kArenaSpare;
    const float centre = intro->BattlePoint();
    const float top = boss->GetObject().Position().y + 1;
    const float floor = top - DropBelow(physics, {centre, top});
    for (float x = centre - half; x <= centre + half; x += kLevelTile / 2) {
      EXPECT_NEAR(top - DropBelow(physics, {x, top}), floor, 0.05f)
          << boss->GetObject().Name() << ": the arena's floor is not flat at x " << x;
    }
    EXPECT_FALSE(GroundIn(physics, {centre - half, floor + 0.1f, 2 * half, 3 * kLevelTile}, nullptr))
        << boss->GetObject().Name() << ": a wall stands in the arena";
  }
}

TEST(LevelCheck, EveryShippedLevelCanBePlayedThrough) {
  nubo::DriverOptions options;
  options.graphics = false;
  nubo::Driver lister(options);
  const std::vector<Shipped> levels = ShippedLevels(lister);
  ASSERT_GE(levels.size(), 10u);
  for (const Shipped& level : levels) {
    SCOPED_TRACE(level.name);
    nubo::Driver driver(options);
    driver.Game().Log().SetEcho(false);
    std::string error;
    ASSERT_TRUE(driver.Run(level.start, error)) << error;
    engine::Engine& game = driver.Game();
    const bool daily = level.start.rfind("daily", 0) == 0;
    const auto& week = nubo::DataManager::Instance()->DailyGift()->levels;
    CheckRoute(game, daily ? std::string(nubo::DailyChallengeData::RESOURCE_FOLDER_LEVEL) + "/" +
                                 week.at(static_cast<std::size_t>(nubo::DailyChallengeData::IndexLevel()))
                           : nubo::GameData::SelectLevelPath());
    CheckBuilt(game);
  }
}

/// The kinds a player must meet somewhere in the shown maps: every creep, trap, platform, trick
/// object and gift of the shared legend, every box kind and both end buildings. The baby snowman
/// is left out: only the winter boss makes it.
std::set<std::string> KindsToMeet(const std::map<char, nubo::LegendMark>& shared) {
  std::set<std::string> kinds{"prefabs/box/box",      "prefabs/box/coin_box",   "prefabs/box/hidden_box",
                              "prefabs/box/item_box", "prefabs/mission/castle", "prefabs/mission/gate"};
  for (const auto& [mark, entry] : shared)
    for (const char* folder :
         {"prefabs/creep/", "prefabs/trap/", "prefabs/platform/", "prefabs/trick/", "prefabs/gift/"})
      if (entry.prefab.rfind(folder, 0) == 0) kinds.insert(entry.prefab);
  kinds.erase("prefabs/creep/baby_slow_man");
  return kinds;
}

TEST(LevelCheck, EveryKindIsMetInTheShownMaps) {
  nubo::DriverOptions options;
  options.graphics = false;
  nubo::Driver driver(options);
  driver.Game().Log().SetEcho(false);
  std::string error;
  ASSERT_TRUE(driver.Run("frames 1", error)) << error;
  engine::Engine& game = driver.Game();
  nubo::GameData* data = nubo::DataManager::Instance()->GetGameData();
  std::set<std::string> placed;
  std::map<char, nubo::LegendMark> shared;
  for (int m = 0; m < data->Count(); ++m)
    for (const nubo::LevelData& level : data->Item(m)->levels) {
      const std::string path = std::string(nubo::GameData::RESOURCE_FOLDER_LEVEL) + "/" +
                               data->Item(m)->FolderName() + "/" + level.TemplateName();
      const auto resource = game.Assets().Load(path, error);
      const auto* asset = dynamic_cast<const nubo::LevelAsset*>(resource.get());
      ASSERT_NE(asset, nullptr) << error;
      const nubo::LevelPlan& plan = asset->Plan();
      if (shared.empty()) {
        const auto text = game.Assets().ReadData(std::string(nubo::kSharedLegend) + ".yaml", error);
        engine::DataNode legend;
        ASSERT_TRUE(text && engine::ParseDataNode(*text, nubo::kSharedLegend, legend, error)) << error;
        ASSERT_TRUE(nubo::ParseLegend(legend, nubo::kSharedLegend, shared, error)) << error;
      }
      for (const nubo::RoomPlan& room : plan.rooms)
        for (const std::string& row : room.cells)
          for (const char cell : row)
            if (const auto mark = plan.legend.find(cell); mark != plan.legend.end())
              placed.insert(mark->second.prefab);
    }
  std::string missing;
  for (const std::string& kind : KindsToMeet(shared))
    if (!placed.count(kind)) missing += " " + kind;
  EXPECT_TRUE(missing.empty()) << "never placed in a shown map:" << missing;
}

}  // namespace
