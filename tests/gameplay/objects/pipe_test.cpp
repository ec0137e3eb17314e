// Entry logs taken with the change-room input, and exit logs the hero climbs out of, in two real rooms.
#include "gameplay/objects/pipe/pipe_in_down.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/pipe/pipe_out_up.h"
#include "room_fixture.h"

namespace {

using objects_testing::kTile;

/// A meadow with an entry log, and a cave above it with the exit log the entry leads to.
struct PipeRooms {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& meadow = room.AddRoom("meadow", 0, true);
  nubo::MapControl& cave = room.AddRoom("cave", 40, false);
  nubo::PipeInDown* entry = nullptr;
  nubo::PipeOutUP* exit = nullptr;

  PipeRooms() {
    entry = room.Place("prefabs/pipe/in_down", meadow, {3 * kTile, 0})->Find<nubo::PipeInDown>();
    exit = room.Place("prefabs/pipe/out_up", cave, {6 * kTile, 40})->Find<nubo::PipeOutUP>();
    entry->Init(meadow);
    exit->Init(cave);
    entry->SetPipeOut(exit);
  }

  /// The hero standing on top of the entry log.
  nubo::NuboControl& NuboOnEntry() {
    nubo::NuboControl& nubo = room.AddNubo(meadow, 0);
    nubo.SetPosition({entry->Position().x, 1.4f});
    EXPECT_TRUE(room.RunUntil([&] { return nubo.GetNuboPropeties()->ActivePipeIn() == entry; }, 1));
    room.Seconds(0.3f);
    return nubo;
  }

  float Top(const nubo::PipeOut& pipe) const {
    const auto* box = pipe.Find<engine::BoxCollider>();
    return pipe.Component::Position().y + box->Offset().y + box->Size().y / 2;
  }
};

TEST(PipeTest, TheChangeRoomInputTakesTheHeroDownTheLogAndUpOutOfTheExit) {
  PipeRooms rooms;
  nubo::NuboControl& nubo = rooms.NuboOnEntry();
  // The arrow runs down over the usable log, and jumps back up when it has run half a unit.
  engine::SpriteRenderer* arrow = rooms.entry->SpriteArrow();
  const float arrowTop = 1.75f;
  EXPECT_TRUE(arrow->Enabled());
  EXPECT_LT(arrow->LocalPosition().y, arrowTop - 0.1f);
  EXPECT_TRUE(rooms.room.RunUntil([&] { return arrow->LocalPosition().y > arrowTop - 0.01f; }, 1.1f));

  nubo.GetNuboPropeties()->OnChange_Map();
  EXPECT_FALSE(rooms.entry->IsActive());
  EXPECT_TRUE(nubo.IsCutScenes());
  rooms.room.Frames(1);
  EXPECT_FALSE(arrow->Enabled());
  // Down into the middle of the log, through its top.
  const engine::Vec2 inside = rooms.entry->Component::Position() + rooms.entry->PipeCollider()->Offset();
  ASSERT_TRUE(rooms.room.RunUntil([&] { return nubo.Position() == inside; }, 2));
  rooms.room.Frames(1);
  EXPECT_TRUE(rooms.entry->IsActive());
  EXPECT_EQ(nubo.CurrentMap(), &rooms.meadow);
  // Half a second inside, then the cave: he rises out of its log until his feet clear the top by 0.1.
  rooms.room.Seconds(0.55f);
  EXPECT_EQ(nubo.CurrentMap(), &rooms.cave);
  EXPECT_FALSE(rooms.meadow.GetObject().ActiveSelf());
  EXPECT_TRUE(rooms.cave.GetObject().ActiveSelf());
  const float standOn = rooms.Top(*rooms.exit) + objects_testing::kNuboHeight / 2 + 0.1f;
  ASSERT_TRUE(rooms.room.RunUntil([&] { return !nubo.IsCutScenes(); }, 3));
  EXPECT_NEAR(nubo.Position().y, standOn, 0.02f);
  EXPECT_NEAR(nubo.Position().x, rooms.exit->Position().x, 1e-4f);
  EXPECT_TRUE(nubo.IsEnableInput());
  // Solid again: he stands on the exit log instead of falling through it.
  rooms.room.Seconds(1);
  EXPECT_NEAR(nubo.Position().y, rooms.Top(*rooms.exit) + objects_testing::kNuboHeight / 2, 0.05f);
  EXPECT_EQ(rooms.room.engine->Log().ErrorCount(), 0u);
}

TEST(PipeTest, AnEntryWithoutAnExitIsNeverUsable) {
  PipeRooms rooms;
  rooms.entry->SetPipeOut(nullptr);
  nubo::NuboControl& nubo = rooms.room.AddNubo(rooms.meadow, 0);
  nubo.SetPosition({rooms.entry->Position().x, 1.4f});
  rooms.room.Seconds(0.5f);
  EXPECT_FALSE(rooms.entry->IsActive());
  EXPECT_FALSE(rooms.entry->SpriteArrow()->Enabled());
  EXPECT_EQ(nubo.GetNuboPropeties()->ActivePipeIn(), nullptr);
  nubo.GetNuboPropeties()->OnChange_Map();
  rooms.room.Seconds(1);
  EXPECT_EQ(nubo.CurrentMap(), &rooms.meadow);
  EXPECT_FALSE(nubo.IsCutScenes());
}

TEST(PipeTest, AHeroWhoDiesOnTheWayDownEndsTheTripAndFreesTheEntry) {
  PipeRooms rooms;
  nubo::NuboControl& nubo = rooms.NuboOnEntry();
  nubo.GetNuboPropeties()->OnChange_Map();
  rooms.room.Frames(5);
  nubo.Set_Over(nubo::OverState::TimeOut);
  rooms.room.Seconds(2);
  EXPECT_TRUE(rooms.entry->IsActive());
  EXPECT_EQ(nubo.CurrentMap(), &rooms.meadow);
  EXPECT_FALSE(rooms.cave.GetObject().ActiveSelf());
}

TEST(PipeTest, APointExitSetsTheHeroDownAtOnce) {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& meadow = room.AddRoom("meadow", 0, true);
  nubo::MapControl& cave = room.AddRoom("cave", 40, false);
  auto* exit = room.Place("prefabs/pipe/out_point", cave, {2, 41})->Find<nubo::PipeOutPoint>();
  exit->Init(cave);
  nubo::NuboControl& nubo = room.AddNubo(meadow, 0);
  exit->PipeAction(nubo);
  EXPECT_EQ(nubo.Position(), (engine::Vec2{2, 41}));
  EXPECT_EQ(nubo.CurrentMap(), &cave);
  EXPECT_TRUE(nubo.IsEnableInput());
  EXPECT_FALSE(nubo.IsCutScenes());
}

}  // namespace
