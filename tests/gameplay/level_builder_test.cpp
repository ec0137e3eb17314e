// The level format and builder: tiles by neighbours, merged ground, totals, and faults with their lines.
#include "gameplay/level/level_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/game_data.h"
#include "engine/assets/data_node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/level/level_tiles.h"
#include "gameplay/level_fixture.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/pipe_in.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/platform/platform_elevator.h"
#include "gameplay/tiled_control.h"

namespace nubo {
namespace {

using level_testing::BuildLevel;
using level_testing::MakeAssetDir;
using level_testing::MakeLevelEngine;

/// A one-room level from its sections, parsed with the shipped legend.
LevelPlan Parse(const std::string& sections, std::string* error = nullptr) {
  const std::string file = "test.yaml";
  std::string why;
  engine::DataNode legendNode, root;
  std::string legendText;
  {
    // The engine is needed only to read the legend. Its text is copied into a string outside the
    // block, so the engine can go before anything is parsed.
    auto engine = testing_support::MakeLogicEngine();
    legendText = *engine->Assets().ReadData("Level/legend.yaml", why);
  }
  std::map<char, LegendMark> legend;
  EXPECT_TRUE(engine::ParseDataNode(legendText, "legend.yaml", legendNode, why));
  EXPECT_TRUE(ParseLegend(legendNode, "legend.yaml", legend, why)) << why;
  EXPECT_TRUE(
      engine::ParseDataNode("rooms:\n  r:\n    theme: forest\n    sections:\n" + sections, file, root, why));
  LevelPlan plan;
  const bool ok = ParseLevel(root, file, legend, plan, why);
  // A caller that passes `error` expects a fault and checks the text itself, with an empty string
  // for success. Without it, a fault fails the test here. The plan is returned either way, so
  // after a fault it may be incomplete.
  if (error)
    *error = ok ? "" : why;
  else
    EXPECT_TRUE(ok) << why;
  return plan;
}

TEST(LevelBuilder, GroundTakesItsEdgesAndCornersFromItsNeighbours) {
  // Rows from the top; the last is the ground line, four tiles up, and repeats to the floor.
  const LevelPlan plan = Parse(
      "      - |\n"
      "        .......\n"
      "        .###...\n"
      "        .###.#.\n"
      "        ####...\n");
  const RoomPlan& room = plan.rooms[0];
  // Seven columns drawn; a room narrower than the widest view repeats its last column.
  ASSERT_EQ(room.width, RoomPlan::kMinColumns);
  // The last drawn column is open at row 5, and so are the columns added after it.
  EXPECT_EQ(room.At(RoomPlan::kMinColumns - 1, 5), '.');
  struct Case {
    int column, row;
    const char* part;
  };
  // Rows count from the floor up. The ground line is row 3, so the four drawn rows are 6 down to
  // 3. Column 5 in row 4 stands alone with open cells on both sides and above, hence the single
  // piece; column 3 in row 3 has ground above it and a pit to its right.
  for (const Case& c :
       {Case{1, 5, "ground-top-left"}, Case{2, 5, "ground-top-0"}, Case{3, 5, "ground-top-right"},
        Case{1, 4, "ground-left"}, Case{2, 4, "ground-fill-0"}, Case{3, 4, "ground-right"},
        Case{5, 4, "ground-top-single"}, Case{0, 3, "ground-top-0"}, Case{3, 3, "ground-right"},
        Case{0, 0, "ground-fill-0"}, Case{3, 0, "ground-right"}})
    EXPECT_EQ(GroundPart(room, plan.legend, c.column, c.row), c.part) << c.column << "," << c.row;
  // The room's ends go on past its edges: the first column is no edge.
  EXPECT_EQ(room.At(0, 0), '#');
  EXPECT_EQ(room.At(4, 0), '.');  // a pit runs to the floor
}

TEST(LevelBuilder, AFirstRowOfGroundIsARoofUpToTheTop) {
  const LevelPlan plan = Parse(
      "      - |\n"
      "        ####\n"
      "        #..#\n"
      "        ....\n"
      "        ####\n");
  const RoomPlan& room = plan.rooms[0];
  // The ground line is row 3, so the full row at the top of the drawing is row 6, and it repeats
  // from there to the highest row of the room.
  EXPECT_EQ(room.At(1, RoomPlan::kRows - 1), '#');
  EXPECT_EQ(room.At(1, 6), '#');
  EXPECT_EQ(room.At(1, 5), '.');
  EXPECT_EQ(GroundPart(room, plan.legend, 1, RoomPlan::kRows - 1), "ground-fill-0");  // no grass on a roof
  // A row that is only partly ground is a floating block, not a roof.
  const LevelPlan open = Parse("      - |\n        .##.\n        ....\n        ####\n");
  // Three rows are drawn here, so the block is in row 5 and the cell above it stays open.
  EXPECT_EQ(open.rooms[0].At(1, 6), '.');
}

TEST(LevelBuilder, MergesGroundIntoFewBoxesAndRunsOfPlatform) {
  LevelTheme theme;
  engine::Random scatter(1);
  const LevelPlan plan = Parse(
      "      - |\n"
      "        ....===..==.\n"
      "        ............\n"
      "        .....###....\n"
      "        ............\n"
      "        #####..#####\n");
  // The drawing covers rows 7 down to 3: platforms in row 7, the block in row 5 and the ground
  // line in row 3, repeated down to row 0.
  const RoomTiles tiles = LayOutTiles(plan.rooms[0], plan.legend, theme, scatter);
  // Two floors beside the pit, each one box four tiles deep, and the floating block.
  std::vector<engine::Rect> solids = tiles.solids;
  // Sorting by the left edge makes the checks independent of the order in which the cells were
  // merged.
  std::sort(solids.begin(), solids.end(), [](auto& a, auto& b) { return a.x < b.x; });
  ASSERT_EQ(solids.size(), 3u);
  EXPECT_EQ(solids[0], (engine::Rect{0, 0, 5, 4}));
  EXPECT_EQ(solids[1], (engine::Rect{5, 5, 3, 1}));
  // The right floor starts at column 7. Its last drawn column repeats to the least room width, so
  // the box is that width less 7.
  EXPECT_EQ(solids[2], (engine::Rect{7, 0, RoomPlan::kMinColumns - 7, 4}));
  ASSERT_EQ(tiles.platforms.size(), 2u);
  EXPECT_EQ(tiles.platforms[0], (engine::Rect{4, 7, 3, 1}));
  EXPECT_EQ(tiles.platforms[1], (engine::Rect{9, 7, 2, 1}));
  // The soil inside each floor is one tiled rectangle; the block's underside is shaded.
  int soil = 0, undersides = 0, pits = 0;
  for (const TileSprite& s : tiles.sprites) {
    // Adding the condition counts the sprites that match: two in all, one for each floor, however
    // many cells they cover.
    soil += s.part == "ground-fill-0" && s.role == TileSprite::Role::Ground;
    undersides += s.part == "ground-bottom";
    if (s.part == "pit") {
      ++pits;
      // The gap is columns 5 and 6. With the edge columns 4 and 7 beside it that makes a width of
      // 4, starting at column 4.
      EXPECT_EQ(s.cells, (engine::Rect{4, 0, 4, 4}));  // the gap and the edge columns beside it
    }
  }
  EXPECT_EQ(soil, 2);
  // The block is three columns wide and each gets its own underside.
  EXPECT_EQ(undersides, 3);
  EXPECT_EQ(pits, 1);
}

TEST(LevelBuilder, ScattersTheSameDecorForTheSameSeed) {
  LevelTheme theme;
  theme.decor = {"decor-tuft", "decor-flower"};
  theme.decorChance = 0.5f;
  const LevelPlan plan = Parse("      - |\n        ##############################\n");
  auto decor = [&](std::uint64_t seed) {
    // A new generator for each call, so that the result depends on the seed and not on what an
    // earlier layout drew.
    engine::Random scatter(seed);
    std::vector<float> feet;
    for (const TileSprite& s : LayOutTiles(plan.rooms[0], plan.legend, theme, scatter).sprites)
      if (s.role == TileSprite::Role::Decor) {
        // The ground line is row 3 and its top edge is at 4, in tiles.
        EXPECT_EQ(s.foot.y, 4);  // standing on the ground line
        feet.push_back(s.foot.x);
      }
    return feet;
  };
  EXPECT_EQ(decor(7), decor(7));
  // Two empty lists would also be equal, so the check above means something only if decor was
  // placed.
  EXPECT_GT(decor(7).size(), 5u);
  EXPECT_NE(decor(7), decor(8));
}

TEST(LevelBuilder, FaultsNameTheFileAndLine) {
  struct Case {
    const char* sections;
    const char* expected;
  };
  const Case cases[] = {
      {"      - |\n        ....\n        .Q..\n        ####\n",
       "test.yaml:7: room 'r': unknown mark 'Q' in column 2"},
      {"      - |\n        .\n        .\n        .\n        .\n        .\n        .\n        .\n        .\n"
       "        .\n        .\n        .\n        .\n        .\n        .\n        #\n",
       "test.yaml:6: room 'r': a section has 1 to 14 rows"},
      {"      - [1, 2]\n", "test.yaml:5: room 'r': a section is a block of rows"},
  };
  for (const Case& c : cases) {
    std::string error;
    Parse(c.sections, &error);
    // Searching backwards from position 0 can match only at the start, so the message may go on
    // after the expected text.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
  }
}

TEST(LevelBuilder, BuildsRoomsWithTotalsFromWhatIsPlaced) {
  // The level adds a mark of its own, worth two coins and 500 points, and uses the shipped
  // legend's 'o' for the rest. The first room holds four 'o' and one '$', the second a single 'o'.
  const std::string dir =
      MakeAssetDir("totals", {{"prefabs/coin.yaml", level_testing::kCoinPrefab},
                              {"Level/T/1_Lv.yaml",
                               "time: 90\nstars: [0, 0.4, 0.7]\n"
                               "legend:\n  \"$\": {prefab: prefabs/coin, coins: 2, score: 500}\n"
                               "rooms:\n"
                               "  first:\n    theme: forest\n    sections:\n      - |\n"
                               "        .ooo..$.\n        ...o....\n        ########\n"
                               "  second:\n    theme: forest\n    type: Profound\n    sections:\n"
                               "      - |\n        o.\n        ##\n"}});
  auto engine = MakeLevelEngine(dir);
  LevelControl* level = BuildLevel(*engine, "Level/T/1_Lv");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Time(), 90);
  EXPECT_FLOAT_EQ(level->ScoreStar_3(), 0.7f);
  ASSERT_EQ(level->GetCount(), 2);
  MapControl& first = *level->GetMap(0);
  // Five items but six coins: the '$' is one object that counts as two. In points the room has 4 *
  // 100 + 500 = 900.
  EXPECT_EQ(first.CoinItems().size(), 5u);
  EXPECT_EQ(first.TotalCoin(), 4 + 2);
  EXPECT_EQ(first.TotalScore(), 4 * 100 + 500);
  EXPECT_EQ(level->GetMap(1)->MapType(), MapType::Profound);
  // The room's rectangle: its width in tiles, 17 high.
  EXPECT_EQ(first.Tiled()->Rect(), (engine::Rect{0, 0, RoomPlan::kMinColumns * 0.68f, 17 * 0.68f}));
  // The floor is one box on the ground layer, and counts as ground for what touches it.
  std::vector<engine::BoxCollider*> boxes;
  first.GetObject().FindAllInChildren(boxes, true);
  // Only the floor has a box, so the coins must not carry one. The eight drawn columns widen to
  // the least room width, and a tile is 0.68 units.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Size(), (engine::Vec2{RoomPlan::kMinColumns * 0.68f, 4 * 0.68f}));
  EXPECT_EQ(boxes[0]->GetObject().Layer(), engine->Physics().LayerIndex("Ground"));
  // The type that touching code asks for is the ground interface, so finding the component isn't
  // enough: it must also convert to that.
  EXPECT_NE(dynamic_cast<IGround*>(boxes[0]->GetObject().Find<Map::ItemGround>()), nullptr);
  // A coin stands in the middle of its cell.
  EXPECT_EQ(first.CoinItems()[0]->Position(),
            (engine::Vec2{3.5f * 0.68f, 4.5f * 0.68f}));  // rows from the floor up
  // The rooms' own totals were read before Init; the level's are read after it. Over both rooms
  // they come to 6 + 1 = 7 coins and 900 + 100 = 1000 points.
  level->Init(nullptr);
  EXPECT_EQ(level->TotalCoin(), 7);
  EXPECT_EQ(level->TotalScore(), 1000);
  EXPECT_EQ(first.CoinItems()[0]->Map(), &first);
}

TEST(LevelBuilder, BodiesComeToRestOnTheGroundLineAndOnPlatforms) {
  const std::string dir = MakeAssetDir("rest", {{"Level/T/1_Lv.yaml",
                                                 "rooms:\n  r:\n    theme: forest\n    sections:\n"
                                                 "      - |\n        ..====..\n        ........\n"
                                                 "        ........\n        ########\n"}});
  auto engine = MakeLevelEngine(dir);
  LevelControl* level = BuildLevel(*engine, "Level/T/1_Lv");
  ASSERT_NE(level, nullptr);
  // The room is switched on by hand, so that its ground and platform take part in the physics.
  level->GetMap(0)->GetObject().SetActive(true);
  // A crate is 0.5 units high, so at rest its centre is 0.25 above whatever it stands on.
  auto drop = [&](float x, float y) {
    engine::Object& o = engine->CreateObject("Crate");
    o.SetPosition({x, y});
    o.Add<engine::Rigidbody>();
    o.Add<engine::BoxCollider>().SetSize({0.5f, 0.5f});
    return &o;
  };
  // The platform covers columns 2 to 5, from 1.36 to 4.08 units. A crate at 0.5 falls past it to
  // the ground, and the ones at 1.8 and 3.6 are over or under it.
  engine::Object* onGround = drop(0.5f, 4);
  engine::Object* onPlatform = drop(1.8f, 8 * 0.68f);
  engine::Object* fromBelow = drop(3.6f, 5.2f * 0.68f);  // rises through the platform from below
  // Its centre has to climb from 3.54 to at least 5.01 to come down on top, so it needs this push
  // up through the platform.
  fromBelow->Find<engine::Rigidbody>()->SetVelocity({0, 6});
  testing_support::RunFrames(*engine, 120);
  // The ground line is four tiles up: 4 * 0.68 + 0.25 = 2.97. The platform's top is at seven,
  // which gives 5.01 for both of the other crates.
  EXPECT_NEAR(onGround->Position().y, 4 * 0.68f + 0.25f, 0.02f);
  EXPECT_NEAR(onPlatform->Position().y, 7 * 0.68f + 0.25f, 0.02f);
  EXPECT_NEAR(fromBelow->Position().y, 7 * 0.68f + 0.25f, 0.02f);  // through it, then standing on it
}

TEST(LevelBuilder, AMissingPrefabStopsTheLoadWhereItIsUsed) {
  const std::string dir =
      MakeAssetDir("missing", {{"Level/T/1_Lv.yaml",
                                "rooms:\n  r:\n    theme: forest\n    sections:\n"
                                "      - |\n        ....\n        ..o.\n        ####\n"}});
  auto engine = MakeLevelEngine(dir);
  std::string error;
  EXPECT_EQ(engine->Assets().Load("Level/T/1_Lv", error), nullptr);
  EXPECT_EQ(error.rfind("Level/T/1_Lv.yaml:7: room 'r': mark 'o' (prefabs/coin): missing prefab", 0), 0u)
      << error;
  // A level that has no file at all must still name the path that was tried.
  EXPECT_EQ(engine->Assets().Load("Level/T/2_Lv", error), nullptr);
  EXPECT_NE(error.find("Level/T/2_Lv.yaml"), std::string::npos) << error;
}

TEST(LevelBuilder, DailyLevelsLoadFromTheirOwnFolder) {
  const std::string dir = MakeAssetDir("daily", {{"Zandrel/DailyChallenge/d0.yaml",
                                                  "rooms:\n  r:\n    theme: cave\n    sections:\n"
                                                  "      - |\n        ####\n"}});
  auto engine = MakeLevelEngine(dir);
  LevelControl* level = BuildLevel(*engine, "Zandrel/DailyChallenge/d0");
  ASSERT_NE(level, nullptr);
  // The level object takes its name from the file and the room from its key under `rooms`.
  EXPECT_EQ(level->GetObject().Name(), "d0");
  EXPECT_EQ(level->GetMap(0)->GetObject().Name(), "r");
}

TEST(LevelBuilder, TheSelectedLevelLoadsAsAResource) {
  auto engine = testing_support::MakeLogicEngine();
  std::string error;
  auto prefab = engine->Assets().Prefabs().Parse(
      "components:\n  GameData: {maps: [{folderName: 0_Test, levels: [{templateName: 1_Rooms}]}]}\n",
      "data.yaml", error);
  ASSERT_NE(prefab, nullptr) << error;
  // LoadSelectLevel is a static call that works from the game's data, so an object carrying that
  // data has to exist first. It lists a single level, the one the request must find.
  engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  auto request = GameData::LoadSelectLevel();
  // One frame more than a request takes, so that it is done when it is asked.
  testing_support::RunFrames(*engine, engine::ResourceRequest::kFrames + 1);
  ASSERT_TRUE(request->IsDone());
  ASSERT_NE(request->Get(), nullptr) << request->Error();
  // The request yields a prefab, not a level in the scene. Creating it is a separate step that can
  // fail with its own error.
  engine::Object* level = request->Get()->Instantiate(nullptr, error);
  ASSERT_NE(level, nullptr) << error;
  EXPECT_GE(level->Find<LevelControl>()->GetCount(), 1);
}

}  // namespace
}  // namespace nubo

namespace nubo {
namespace {

TEST(LevelBuilder, EntryPipesLeadToTheExitTheyNameInAnotherRoom) {
  auto engine = testing_support::MakeLogicEngine();
  // This is the shipped first level and its three rooms, so renaming a room or moving a pipe there
  // has to be matched here.
  LevelControl* level = level_testing::BuildLevel(*engine, "Level/1_The_Forest/1_Lv");
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->GetCount(), 3);
  // meadow -> cave -> reef -> back to the meadow, each entry to the exit its mark names.
  const char* rooms[] = {"meadow", "cave", "reef"};
  const char* next[] = {"cave", "reef", "meadow"};
  for (int i = 0; i < 3; ++i) {
    std::vector<PipeIn*> entries;
    level->GetMap(i)->GetObject().FindAllInChildren(entries, true);
    // An entry is expected once in every room, and the assertion guards the entries[0] below.
    ASSERT_EQ(entries.size(), 1u) << rooms[i];
    ASSERT_NE(entries[0]->PipeOut(), nullptr) << rooms[i];
    // The exit doesn't know its room, so the name is found by climbing from the exit to the room
    // that holds it.
    EXPECT_EQ(entries[0]->PipeOut()->GetObject().FindInParents<MapControl>()->GetObject().Name(), next[i]);
  }
}

TEST(LevelBuilder, AnExitIsARoomAndAMark) {
  // In order: no slash, an empty room name, an empty mark, and a mark of two characters.
  const char* bad[] = {"cave", "/2", "cave/", "cave/22"};
  for (const char* exit : bad) {
    engine::DataNode node;
    std::string why;
    // The text is valid YAML in every case, so the refusal below comes from reading the legend and
    // not from the parser.
    ASSERT_TRUE(
        engine::ParseDataNode(std::string("\"1\": {prefab: prefabs/pipe/in_down, exit: \"") + exit + "\"}\n",
                              "legend.yaml", node, why));
    std::map<char, LegendMark> legend;
    EXPECT_FALSE(ParseLegend(node, "legend.yaml", legend, why)) << exit;
    EXPECT_NE(why.find("exit expected \"<room>/<mark>\""), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace nubo

namespace nubo {
namespace {

/// A one-mark level: mark 'X' as `entry` in the level's legend, placed once on the ground line.
std::string OneMarkLevel(const std::string& entry) {
  return "legend:\n  \"X\": " + entry +
         "\nrooms:\n  r:\n    theme: forest\n    sections:\n      - |\n        .X..\n        ####\n";
}

TEST(LevelBuilder, AMarksFieldsGoToTheComponentOfThatClassNearestThePrefabsRoot) {
  // Boxes on the root, on a grandchild under the first child, and on the second child.
  const std::string rigChildren =
      "children:\n"
      "  Body:\n    children:\n      Wheel:\n        components: {BoxCollider: {size: [1, 1]}}\n"
      "  Tail:\n    components: {BoxCollider: {size: [1, 1]}}\n";
  const std::string rig = "components:\n  BoxCollider: {size: [1, 1]}\n" + rigChildren;
  struct Case {
    const char* entry;
    const char* carrier;  // the object that takes the fields, or null for a fault
    int untouched;        // boxes left as the prefab has them
    const char* error;
  };
  // The placed root is called rig_1_4 after its prefab, column and row. The bare rig has no box on
  // its root, and there Wheel takes the fields although Tail is closer to the root: the first
  // child's whole branch is searched before the second child. Three boxes less the one changed
  // leave 2 untouched, and two leave 1.
  const Case cases[] = {
      {"{prefab: prefabs/rig, BoxCollider: {size: [2, 3]}}", "rig_1_4", 2, nullptr},
      {"{prefab: prefabs/bare_rig, BoxCollider: {size: [2, 3]}}", "Wheel", 1, nullptr},
      {"{prefab: prefabs/rig, score: 5, Rigidbody: {gravityScale: 0}}", nullptr, 0,
       "Level/T/1_Lv.yaml:2: mark 'X' (prefabs/rig): the prefab carries no Rigidbody"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The counter gives every case its own folder, so the files of one case don't mix with those
    // of another.
    const std::string dir =
        MakeAssetDir("override_" + std::to_string(n++), {{"prefabs/rig.yaml", rig},
                                                         {"prefabs/bare_rig.yaml", rigChildren},
                                                         {"Level/T/1_Lv.yaml", OneMarkLevel(c.entry)}});
    auto engine = MakeLevelEngine(dir);
    // A class that the prefab doesn't have stops the load, and the message is compared in full.
    // The score beside it is a field of the mark itself and draws no complaint.
    if (c.error) {
      std::string error;
      EXPECT_EQ(engine->Assets().Load("Level/T/1_Lv", error), nullptr);
      EXPECT_EQ(error, c.error);
      continue;
    }
    LevelControl* level = BuildLevel(*engine, "Level/T/1_Lv");
    ASSERT_NE(level, nullptr);
    std::vector<engine::BoxCollider*> boxes;
    level->GetMap(0)->GetObject().FindAllInChildren(boxes, true);
    std::vector<engine::BoxCollider*> set;
    int untouched = 0;
    // The room's floor is a box too and is found along with the rig's. Its size is neither 2 by 3
    // nor 1 by 1, so it falls into neither count.
    for (engine::BoxCollider* box : boxes) {
      if (box->Size() == engine::Vec2{2, 3}) set.push_back(box);
      untouched += box->Size() == engine::Vec2{1, 1};
    }
    // Exactly one box may change. The assertion also guards set[0] below.
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(untouched, c.untouched);
    EXPECT_EQ(set[0]->GetObject().Name(), c.carrier);  // the placed root is named after its prefab
  }
}

}  // namespace
}  // namespace nubo

namespace nubo {
namespace {

TEST(LevelBuilder, AnElevatorMarkSetsTheStopsOfItsLift) {
  std::ifstream shipped(std::string(NUBO_DEFAULT_ASSETS) + "/prefabs/platform/platform_elevator.yaml");
  // The shipped prefab is copied into the test's own folder, so the test works on the real lift
  // with only its stops replaced.
  const std::string elevator{std::istreambuf_iterator<char>(shipped), {}};
  // A file that can't be opened reads as empty text, which would otherwise show up later as a
  // confusing parse fault.
  ASSERT_FALSE(elevator.empty());
  const std::string dir = MakeAssetDir(
      "elevator_stops",
      {{"prefabs/platform/platform_elevator.yaml", elevator},
       {"Level/T/1_Lv.yaml",
        OneMarkLevel(
            "{prefab: prefabs/platform/platform_elevator, PlatformElevator: {points: [[0, 0], [3, 0]]}}")}});
  auto engine = MakeLevelEngine(dir);
  LevelControl* level = BuildLevel(*engine, "Level/T/1_Lv");
  ASSERT_NE(level, nullptr);
  // The lift moves only while its room is active, and its start is read before the first frame.
  level->GetMap(0)->GetObject().SetActive(true);
  std::vector<PlatformElevator*> lifts;
  level->GetMap(0)->GetObject().FindAllInChildren(lifts, true);
  ASSERT_EQ(lifts.size(), 1u);
  engine::Object& lift = lifts[0]->GetObject();
  const engine::Vec2 from = lift.Position();
  // Of these two seconds the first is spent waiting, so about one is left for moving. That is why
  // only half a unit of the three is asked for.
  testing_support::RunFrames(*engine, 120);  // a second's pause at its first stop, then away
  // Sideways toward its second stop, where the prefab's own would take it up.
  EXPECT_GT(lift.Position().x - from.x, 0.5f);
  // Both stops are at the same height, so any climb would mean that the prefab's own stops were
  // still in use.
  EXPECT_NEAR(lift.Position().y, from.y, 0.01f);
}

}  // namespace
}  // namespace nubo
