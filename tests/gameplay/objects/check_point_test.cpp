// Distance markers along a real room: their labels, which one a rescue comes back to, and the holder.
#include "engine/render/text_renderer.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/objects/pipe/check_point_manager.h"
#include "gameplay/objects/pipe/road_boundary_control.h"
#include "room_fixture.h"

namespace {

using objects_testing::kTile;

// A text that doesn't parse is recorded as a failure, and the test goes on with whatever colour
// Parse left.
engine::Color Hex(const char* text) {
  engine::Color color;
  EXPECT_TRUE(engine::Color::Parse(text, color));
  return color;
}

// Follows the prefab's fixed path to its label; renaming Sign or Label in the prefab breaks these
// tests at this line.
engine::TextRenderer& Label(const nubo::RoadBoundaryControl& marker) {
  return *marker.GetObject().FindPath("Sign/Label")->Find<engine::TextRenderer>();
}

// The tile becomes a world x of tile * kTile. Init gets the map the marker was placed in, and must
// come before the frames that read the label.
nubo::RoadBoundaryControl& PlaceMarker(objects_testing::Room& room, nubo::MapControl& map, int tile) {
  auto* marker = room.Place("prefabs/check_point", map, {tile * kTile, 0})->Find<nubo::RoadBoundaryControl>();
  marker->Init(map);
  return *marker;
}

TEST(CheckPointTest, AMarkerReadsItsTileRoundedDownToTens) {
  // 9 and 10 stand on either side of a step, and 127 shows that the rest is dropped, not rounded:
  // 127 / 10 is 12, so the label reads 120M.
  const struct {
    int tile;
    const char* label;
  } cases[] = {{0, "0M"}, {9, "0M"}, {10, "10M"}, {127, "120M"}};
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("meadow", 0, true);
  for (const auto& c : cases) {
    nubo::RoadBoundaryControl& marker = PlaceMarker(room, map, c.tile);
    room.Frames(1);
    EXPECT_EQ(Label(marker).GetText(), c.label) << "tile " << c.tile;
    // The colour of a marker not yet reached; a reached one is compared with another colour in the
    // tests below.
    EXPECT_EQ(Label(marker).GetColor(), Hex("#fff8e0"));
  }
}

TEST(CheckPointTest, TheMarkerLastPassedForTheFirstTimeIsWhereARescueComesBack) {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("meadow", 0, true);
  nubo::RoadBoundaryControl& first = PlaceMarker(room, map, 10);
  nubo::RoadBoundaryControl& second = PlaceMarker(room, map, 20);
  // At tile 11 the hero stands between the markers, already past the first, so only the game's
  // state can hold that one back.
  nubo::NuboControl& nubo = room.AddNubo(map, 11 * kTile);

  // Past the first marker, but play has not started: nothing is reached.
  room.properties->SetState(nubo::GameState::Deactive);
  room.Seconds(0.2f);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(room.checkPoints->EnableRescue());

  room.properties->SetState(nubo::GameState::Active);
  // One frame of active play is enough, without a step taken: a marker goes by where the hero is,
  // not by the moment he crosses it.
  room.Frames(1);
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(room.checkPoints->CheckPoint(), &first);
  EXPECT_TRUE(room.checkPoints->EnableRescue());
  EXPECT_EQ(Label(first).GetColor(), Hex("#ffd23a"));

  nubo::INuboMove& walk = *nubo.NuboMove();
  walk.Set_Direct(nubo::DirectionState::Right);
  walk.Set_Moving();
  ASSERT_TRUE(room.RunUntil([&] { return second.IsActive(); }, 5));
  EXPECT_EQ(room.checkPoints->CheckPoint(), &second);
  // Walking back past the first hands nothing back.
  walk.Set_Direct(nubo::DirectionState::Left);
  walk.Set_Moving();
  // He goes on until he is a full unit left of the first marker, so he has crossed both of them
  // again.
  ASSERT_TRUE(room.RunUntil([&] { return nubo.Position().x < first.Position().x - 1; }, 5));
  walk.Set_Stop();
  // A marker counts only the first time it is passed. If crossing it again counted, the first
  // would now be the held one.
  EXPECT_EQ(room.checkPoints->CheckPoint(), &second);
  EXPECT_TRUE(first.IsActive());

  // The rescue puts the hero at the second marker's rescue point, playing.
  room.checkPoints->OnNubo_Rescue(nubo);
  // Compared before any frame runs, while gravity has not yet moved him.
  EXPECT_EQ(nubo.Position(), second.RescuePosition());
  // Only x is shared with the marker. The height is checked after the second below, when he has
  // come to rest on the ground.
  EXPECT_NEAR(second.RescuePosition().x, second.Position().x, 1e-5f);
  EXPECT_FALSE(nubo.IsCutScenes());
  room.Seconds(1);
  EXPECT_NEAR(nubo.Position().y, objects_testing::Room::Standing(map), 0.02f);

  room.checkPoints->ToDefault();
  EXPECT_FALSE(room.checkPoints->EnableRescue());
}

TEST(CheckPointTest, OneHolderAScene) {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& map = room.AddRoom("meadow", 0, true);
  engine::Object& extra = room.engine->CreateObject("SecondHolder");
  // The newcomer gives way: after a frame its whole object is gone, while Instance() still returns
  // the first holder.
  extra.Add<nubo::CheckPointManager>();
  room.Frames(1);
  EXPECT_EQ(nubo::CheckPointManager::Instance(), room.checkPoints);
  EXPECT_EQ(room.engine->FindPath("SecondHolder"), nullptr);

  // Without a holder a marker still turns, and nothing is held.
  room.play->DestroyImmediate();
  EXPECT_EQ(nubo::CheckPointManager::Instance(), nullptr);
  nubo::RoadBoundaryControl& marker = PlaceMarker(room, map, 2);
  // The fixture's control and properties are replaced by a new pair on another object, which has
  // no CheckPointManager. The properties are set before the level gets the control, and the level
  // before the hero is added.
  room.control = &room.engine->CreateObject("Play2").Add<nubo::GameControl>();
  room.properties = &room.control->GetObject().Add<nubo::GameProperties>();
  room.control->SetGameProperties(room.properties);
  room.level->Init(room.control);
  // The hero arrives at tile 4, past the marker at tile 2, so it turns within the next frames
  // without a walk.
  room.AddNubo(map, 4 * kTile);
  room.Frames(2);
  EXPECT_TRUE(marker.IsActive());
  EXPECT_EQ(Label(marker).GetColor(), Hex("#ffd23a"));
}

}  // namespace
