// The solver: its distance field follows pipes between rooms, and it wins the first level in the
// real game with a run that replays in a fresh one.
#include <gtest/gtest.h>

#include "gameplay/level/level_format.h"
#include "solve/route_map.h"
#include "solve/solver.h"

namespace {

constexpr float kTile = 0.68f;

nubo::RoomPlan Room(const std::string& name, std::vector<std::string> rowsFromFloor) {
  nubo::RoomPlan room;
  room.name = name;
  room.width = static_cast<int>(rowsFromFloor[0].size());
  rowsFromFloor.resize(nubo::RoomPlan::kRows, std::string(static_cast<std::size_t>(room.width), '.'));
  room.cells = rowsFromFloor;
  return room;
}

// The flag stands in the second room only: the first room reaches it through its pipe, a tile
// further than the pipe's top.
TEST(RouteMap, DistancesRunThroughPipesIntoOtherRooms) {
  nubo::LevelPlan plan;
  const auto prefab = [&](char mark, const std::string& path, const std::string& exit = "") {
    plan.legend[mark].kind = nubo::LegendMark::Kind::Prefab;
    plan.legend[mark].prefab = path;
    plan.legend[mark].exit = exit;
  };
  plan.legend['#'].kind = nubo::LegendMark::Kind::Ground;
  prefab('1', "prefabs/pipe/in_down", "b/2");
  prefab('2', "prefabs/pipe/out_up");
  prefab('F', "prefabs/victory_flag");
  plan.rooms.push_back(Room("a", {"##########", ".....1....", "..........", ".........."}));
  plan.rooms.push_back(Room("b", {"##########", "2.......F.", "..........", ".........."}));
  nubo::RouteMap route;
  std::string error;
  ASSERT_TRUE(route.Build(plan, error)) << error;
  const auto at = [&](int room, int column, int row) {
    // A hero standing in that cell: his middle is about 0.72 tiles above his feet.
    return route.DistanceAt(room, {(column + 0.5f) * kTile, (row + 0.72f) * kTile});
  };
  EXPECT_EQ(at(1, 8, 1), 0);
  EXPECT_EQ(at(1, 0, 2), 9) << "over the exit pipe, eight tiles from the flag";
  EXPECT_EQ(at(0, 5, 2), at(1, 0, 1) + 1) << "on the entry pipe: one step into the other room";
  EXPECT_LT(at(0, 2, 1), nubo::RouteMap::kUnreached);
  EXPECT_EQ(at(0, 2, 1), at(0, 5, 2) + 4);

  plan.rooms[1].cells[1][8] = '.';
  EXPECT_FALSE(route.Build(plan, error));
  EXPECT_NE(error.find("no victory flag"), std::string::npos);
}

TEST(Solver, WinsTheFirstLevelWithARunThatReplays) {
  nubo::SolveOptions options;
  options.level = "1_The_Forest/1_Lv";
  // Bounded by the games it plays, not by the clock: the search is the same on any machine, however
  // loaded, and wins this level after 2,378 of them.
  options.seconds = 1e9;
  options.nodes = 20000;
  options.parallel = 2;
  const nubo::SolveResult result = nubo::Solve(options);
  ASSERT_TRUE(result.won) << result.error;
  EXPECT_EQ(result.script.rfind("level 1_The_Forest/1_Lv\n", 0), 0u);
  EXPECT_NE(result.script.find("until victory"), std::string::npos);
  std::string why;
  EXPECT_TRUE(nubo::Replays(result.script, why)) << why;
  // A level of about 200 tiles at a run's pace, with its jumps and a detour or two.
  EXPECT_LT(result.runSeconds, 90);
}

}  // namespace
