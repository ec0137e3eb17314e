// The falling slab, the elevators, the spring and water, placed from their shipped prefabs in a
// real room with the shipped hero under real physics.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemy_control.h"
#include "gameplay/objects/item_base.h"
#include "gameplay/objects/platform/platform_drop.h"
#include "gameplay/objects/platform/platform_elevator.h"
#include "gameplay/objects/platform/water_control.h"
#include "objects_room.h"

namespace objects_test {
namespace {

/// A prefab with a designer's override, placed in the room.
engine::Object& PlaceText(ObjectsRoom& room, const std::string& text, Vec2 at) {
  std::string error;
  auto prefab = room.engine->Assets().Prefabs().Parse(text, "placed.yaml", error);
  EXPECT_TRUE(prefab) << error;
  engine::Object* o = room.engine->Assets().Prefabs().Instantiate(*prefab, room.room, error);
  EXPECT_NE(o, nullptr) << error;
  o->SetPosition(at);
  return *o;
}

/// The top of a platform's collider.
float TopOf(const engine::Object& platform) {
  const auto* box = platform.Find<engine::BoxCollider>();
  return platform.Position().y + box->Offset().y + box->Size().y / 2;
}

/// Drops the hero onto `x` from a tile above `y`, and lets him land.
void DropHeroOn(ObjectsRoom& room, float x, float y) {
  room.nubo->SetPosition(room.Feet({x, y + kTile}));
  room.Body().SetVelocity({0, 0});
  room.Frames(3);
  room.Settle();
}

TEST(PlatformDrop, FallsHalfASecondAfterALandingCarriesItsRiderThenComesBack) {
  ObjectsRoom room;
  engine::Object& slab = room.Place("prefabs/platform/platform_drop", Cell(10, 8));
  auto* drop = slab.Find<nubo::PlatformDrop>();
  const Vec2 home = slab.Position();
  const float x = home.x + 0.34f;

  // From below the hero passes through it: no fall.
  room.nubo->SetPosition(room.Feet({x, TopOf(slab) - 1.6f}));
  room.Body().SetVelocity({0, 16});
  room.Frames(20);
  EXPECT_GT(room.FeetY(), TopOf(slab)) << "through it";
  EXPECT_FALSE(drop->IsDrop());
  room.nubo->SetPosition(room.Feet({x - 5, kFloor}));  // elsewhere before he comes down
  room.Frames(3);
  room.Settle();

  DropHeroOn(room, x, TopOf(slab));
  ASSERT_NEAR(room.FeetY(), TopOf(slab), 0.05f) << "standing on it";
  EXPECT_TRUE(drop->IsDrop());
  room.Seconds(0.45f);
  EXPECT_FLOAT_EQ(slab.Position().y, home.y) << "half a second before it goes";
  room.Seconds(1.05f);
  const float sunk = home.y - slab.Position().y;
  EXPECT_NEAR(sunk, 2 * 1.0f, 0.1f) << "two units a second";
  EXPECT_NEAR(room.FeetY(), TopOf(slab), 0.05f) << "its rider sinks with it";

  // It sinks ten units in all, vanishes, and is back at its place three seconds later.
  for (int i = 0; i < 600 && slab.Find<engine::BoxCollider>()->Enabled(); ++i) room.Frame();
  EXPECT_NEAR(slab.Position().y, home.y - nubo::PlatformDrop::kFallDepth, 1e-3f);
  EXPECT_FALSE(slab.Find<engine::SpriteRenderer>()->Enabled());
  room.Seconds(2.9f);
  EXPECT_TRUE(drop->IsDrop());
  room.Seconds(0.2f);
  EXPECT_FALSE(drop->IsDrop());
  EXPECT_EQ(slab.Position(), home);
  EXPECT_TRUE(slab.Find<engine::BoxCollider>()->Enabled());
  EXPECT_TRUE(slab.Find<engine::SpriteRenderer>()->Enabled());
}

TEST(PlatformDrop, AHeroWhoJumpsOffIsNoLongerCarried) {
  ObjectsRoom room;
  engine::Object& slab = room.Place("prefabs/platform/platform_drop", Cell(10, 2));
  DropHeroOn(room, slab.Position().x + 0.34f, TopOf(slab));
  room.Seconds(0.6f);  // sinking now, with him
  // He steps off sideways onto the floor beside it and stays there.
  room.nubo->SetPosition(room.Feet({slab.Position().x - 3, kFloor}));
  room.Body().SetVelocity({});
  room.Frames(3);
  room.Settle();
  const float feet = room.FeetY();
  room.Seconds(1);
  EXPECT_NEAR(room.FeetY(), feet, 1e-3f) << "the slab no longer moves him";
  EXPECT_NEAR(feet, kFloor, 0.05f);
}

TEST(PlatformDrop, ARoomLeftWhileItFallsFindsItFallingOnAndItsRiderLetGo) {
  ObjectsRoom room;
  engine::Object& slab = room.Place("prefabs/platform/platform_drop", Cell(10, 8));
  auto* drop = slab.Find<nubo::PlatformDrop>();
  const Vec2 home = slab.Position();
  DropHeroOn(room, home.x + 0.34f, TopOf(slab));
  room.Seconds(1);  // sinking, with him on it
  const float sunk = slab.Position().y;
  // He leaves the room (by a pipe, elsewhere) and the room goes to sleep.
  room.nubo->SetPosition(room.Feet({home.x - 6, kFloor}));
  room.Body().SetVelocity({});
  room.room->SetActive(false);
  room.Seconds(4);
  EXPECT_FLOAT_EQ(slab.Position().y, sunk) << "asleep with its room";
  room.room->SetActive(true);
  room.Frames(3);
  room.Settle();
  const float feet = room.FeetY();
  room.Seconds(2);
  EXPECT_LT(slab.Position().y, sunk) << "falling on";
  EXPECT_NEAR(room.FeetY(), feet, 1e-3f) << "without its old rider";
  for (int i = 0; i < 60 * 10 && drop->IsDrop(); ++i) room.Frame();
  EXPECT_FALSE(drop->IsDrop());
  EXPECT_EQ(slab.Position(), home) << "and back at its place";
}

/// An elevator placed at a cell with the given stops, and whether it pauses.
engine::Object& Elevator(ObjectsRoom& room, const std::string& kind, const std::string& points, bool delay,
                         Vec2 at) {
  return *PlaceText(room,
                    "extends: prefabs/platform/" + kind + "\nchildren:\n  Lift:\n    components:\n      " +
                        (kind == "platform_elevator" ? "PlatformElevator" : "PlatformElevatorPick") +
                        ": {points: " + points + ", isDelay: " + (delay ? "true" : "false") + "}\n",
                    at)
              .FindPath("Lift");
}

TEST(PlatformElevator, CarriesItsRiderUpAndDownPausingASecondAtEachStop) {
  ObjectsRoom room;
  engine::Object& lift = Elevator(room, "platform_elevator", "[[0, 0], [0, 3]]", true, Cell(10, 2));
  room.Frame();
  const float bottom = lift.Position().y;
  DropHeroOn(room, lift.Position().x + 0.34f, TopOf(lift));
  room.Frames(90);  // out of its first pause and on its way
  // The climb: 2.04 units at 2 a second, the hero standing on it all the way.
  float y = lift.Position().y;
  int still = 0, moving = 0;
  for (int i = 0; i < 240; ++i) {
    room.Frame();
    const float now = lift.Position().y;
    (now == y ? still : moving) += 1;
    y = now;
    EXPECT_NEAR(room.FeetY(), TopOf(lift), 0.06f) << i;
  }
  EXPECT_NEAR(moving, 2 * 61, 6) << "up 2.04 and back down, a second and a bit each way";
  EXPECT_NEAR(still, 240 - 2 * 61, 6) << "a second's pause at each end";
  EXPECT_GE(bottom + 3 * kTile, lift.Position().y - 1e-3f);
}

TEST(PlatformElevator, WithoutDelayItNeverPauses) {
  ObjectsRoom room;
  engine::Object& lift = Elevator(room, "platform_elevator", "[[0, 0], [4, 0]]", false, Cell(10, 2));
  room.Frame();
  float x = lift.Position().x;
  for (int i = 0; i < 300; ++i) {
    room.Frame();
    EXPECT_NE(lift.Position().x, x) << i;
    x = lift.Position().x;
  }
}

TEST(PlatformElevatorPick, MakesOneTripThroughItsStopsForEachLanding) {
  ObjectsRoom room;
  engine::Object& lift = Elevator(room, "platform_elevator_pick", "[[0, 0], [4, 0]]", true, Cell(10, 2));
  auto* pick = lift.Find<nubo::PlatformElevatorPick>();
  room.Frames(60);
  const Vec2 home = lift.Position();
  EXPECT_FALSE(pick->IsTripActive());
  EXPECT_EQ(lift.Position(), home) << "it waits for a landing";
  DropHeroOn(room, home.x + 0.34f, TopOf(lift));
  EXPECT_TRUE(pick->IsTripActive());
  float furthest = home.x;
  for (int i = 0; i < 60 * 5 && pick->IsTripActive(); ++i) {
    room.Frame();
    furthest = std::max(furthest, lift.Position().x);
  }
  EXPECT_FALSE(pick->IsTripActive()) << "back at its first stop";
  EXPECT_NEAR(furthest - home.x, 4 * kTile, 1e-3f);
  EXPECT_NEAR(lift.Position().x, home.x, 1e-4f);
  room.Frames(120);
  EXPECT_NEAR(lift.Position().x, home.x, 1e-4f) << "and it waits again";
}

TEST(Spring, ThrowsWhatLandsOnItButNotAHeroFromBelow) {
  ObjectsRoom room;
  engine::Object& spring = room.Place("prefabs/platform/spring", Cell(12, 0));
  // The hero falling onto it is thrown far higher than he jumps.
  room.nubo->SetPosition(room.Feet({spring.Position().x, kFloor + 2}));
  room.Body().SetVelocity({});
  float highest = 0;
  for (int i = 0; i < 150; ++i) {
    room.Frame();
    highest = std::max(highest, room.FeetY());
  }
  EXPECT_GT(highest - kFloor, 7 * kTile) << "a jump rises 4.6 tiles";
  EXPECT_EQ(spring.FindPath("Skin")->Find<engine::Skeleton>()->Current(0).Name(), "action");

  // Hung in the air, it leaves a hero jumping into it from below alone.
  engine::Object& high = room.Place("prefabs/platform/spring", Cell(20, 3));
  room.nubo->SetPosition(room.Feet({high.Position().x, kFloor}));
  room.Body().SetVelocity({0, 9});
  room.Frames(20);
  EXPECT_LT(room.Body().Velocity().y, 1) << "he bumped its underside";
  EXPECT_EQ(high.FindPath("Skin")->Find<engine::Skeleton>()->Current(0).Name(), "idle");

  // A creep walking off a ledge onto it goes up.
  engine::Object& bug = room.Place("prefabs/creep/ladybug", {spring.Position().x, kFloor + 1.2f});
  bug.Find<nubo::EnemyControl>()->Init(*room.map);
  float rise = 0;
  for (int i = 0; i < 60; ++i) {
    room.Frame();
    rise = std::max(rise, bug.Find<engine::Rigidbody>()->Velocity().y);
  }
  EXPECT_GT(rise, 4) << "thrown by the creep's force";
}

TEST(Water, CyclesItsBakedFramesAndLoops) {
  ObjectsRoom room;
  engine::Object& water = room.Place("prefabs/platform/water", Cell(14, 0));
  auto* control = water.Find<nubo::WaterControl>();
  room.Frame();
  ASSERT_EQ(control->FrameCount(), 32u) << "a tile of 128 px shifted 4 px a frame";
  EXPECT_EQ(control->Index(), 0);
  const auto* sprite = water.Find<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->GetSprite()->name, "art/water#water");
  room.Seconds(0.1f);
  EXPECT_EQ(control->Index(), 1);
  EXPECT_EQ(sprite->GetSprite()->name, "art/water#" + nubo::WaterControl::FrameName("water", 1));
  room.Seconds(3.1f);
  EXPECT_EQ(control->Index(), 0) << "32 frames of 0.1 s: round again after 3.2 s";

  // Sixteen frames of its own loop every 1.6 s; none leaves it as it is.
  std::string frames;
  for (int a = 0; a < 16; ++a)
    frames += std::string(a ? ", " : "") + "\"art/water#" +
              (a ? nubo::WaterControl::FrameName("water", a) : "water") + "\"";
  engine::Object& own = PlaceText(
      room, "extends: prefabs/platform/water\ncomponents:\n  WaterControl: {sprites: [" + frames + "]}\n",
      Cell(16, 0));
  room.Frame();
  auto* ownControl = own.Find<nubo::WaterControl>();
  EXPECT_EQ(ownControl->FrameCount(), 16u);
  room.Seconds(1.6f);
  EXPECT_EQ(ownControl->Index(), 0);
  engine::Object& bare = room.engine->CreateObject("bare", room.room);
  bare.Add<nubo::WaterControl>();
  room.Seconds(0.5f);
  EXPECT_EQ(bare.Find<nubo::WaterControl>()->Index(), -1);
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace objects_test
