// Trick objects in a real room under real physics: each one's spring, what it does to the hero, what
// a rescue puts back, and a trick left mid-spring while the hero is in another room.
#include <gtest/gtest.h>
#include "engine/render/particle_system.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemy_control.h"
#include "gameplay/objects/box/box_control.h"
#include "gameplay/objects/objects_room.h"
#include "gameplay/objects/tricks/trap_barrier_drop.h"
#include "gameplay/objects/tricks/trap_box.h"
#include "gameplay/objects/tricks/trap_box_enemy.h"
#include "gameplay/objects/tricks/trap_lava_ball.h"
#include "gameplay/objects/tricks/troll_box_up.h"
#include "gameplay/tiled_control.h"

namespace {

using engine::Vec2;
using objects_test::Cell;
using objects_test::kStartColumn;
using objects_test::ObjectsRoom;

// Right over the hero's head, with a tile of air between: a jump hits it.
const Vec2 kOverHead = Cell(kStartColumn, 2);

/// A shipped trick placed in the room and initialised by it, as the room does for its trick objects.
template <class T>
T& PlaceTrick(ObjectsRoom& room, const char* prefab, Vec2 at) {
  engine::Object& o = room.Place(prefab, at);
  T* trick = o.Find<T>();
  EXPECT_NE(trick, nullptr) << prefab;
  // Listed in the room, as the level builder lists it, so that a rescue reaches it.
  if (auto* tmp = o.Find<nubo::TmpObject>()) {
    room.map->Fill().tmpObjects.emplace_back(tmp);
    tmp->Init(*room.map);
  }
  if (auto* box = o.Find<nubo::BoxControl>()) box->Init(*room.map);
  // One frame passes after Init, so callers look at a trick that has already been through an
  // update.
  room.Frames(1);
  return *trick;
}

/// Runs frames until `done` holds, at most `limit` seconds; false when it never did.
template <class F>
bool RunUntil(ObjectsRoom& room, F done, float limit) {
  // Sixty frames count as a second, so a limit of 2 gives at most 120 frames. The condition is
  // tested before each frame, so one that already holds costs none.
  for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
    if (done()) return true;
    room.Frames(1);
  }
  // The loop ends on a frame, and this last test looks at what that frame did.
  return done();
}

/// The hero grown, so that a hurt shows as shrinking rather than as a death.
void Grow(ObjectsRoom& room) {
  // The change to Super takes time, and the two seconds let it finish. Hurt relies on this state,
  // so tests that ask for it call Grow first.
  room.nubo->OnItem_Super();
  room.Seconds(2);
  ASSERT_EQ(room.Props().GetBodyState(), nubo::BodyState::Super);
}

// Any state but Super counts as hurt, so the answer means something only after Grow has succeeded.
bool Hurt(const ObjectsRoom& room) { return room.Props().GetBodyState() != nubo::BodyState::Super; }

// Looks at the room's direct children and no deeper, which is where released creeps are expected
// to appear.
int CountEnemies(ObjectsRoom& room) {
  int count = 0;
  for (const auto& child : room.room->Children())
    if (child->Find<nubo::EnemyControl>()) ++count;
  return count;
}

TEST(TrickBox, DropBoxShowsItsFaceWhenBumpedThenFallsOnTheHeroUnderIt) {
  ObjectsRoom room;
  Grow(room);
  // The box hangs a tile higher than in the other box tests, leaving the grown hero room to jump
  // before he bumps it.
  auto& box =
      PlaceTrick<nubo::TrapBox>(room, "prefabs/trick/drop_box", kOverHead + Vec2{0, objects_test::kTile});
  const auto* sprite = box.Find<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->GetSprite()->name, "art/objects#box-plain") << "disguised as a plain box";

  // The jump is asked for on eight frames in a row, as a held button would do, for a higher jump
  // than a single tap.
  for (int i = 0; i < 8; ++i) {
    room.Move().OnInput_Jump();
    room.Frames(1);
  }
  // State None means the box has been used. It comes with the bump, while the fall and the hurt
  // come later and get their own wait below.
  ASSERT_TRUE(RunUntil(
      room, [&] { return box.State() == nubo::BoxState::None; }, 2));
  EXPECT_EQ(sprite->GetSprite()->name, "art/tricks#box-trick");
  const auto* puff = box.GetObject().FindPath("Puff")->Find<engine::ParticleSystem>();
  EXPECT_TRUE(puff->IsPlaying()) << "the trick shows itself with a puff";
  EXPECT_TRUE(RunUntil(
      room, [&] { return Hurt(room); }, 3))
      << "it falls on the hero standing under it";
}

/// Walks the hero toward +x for `seconds`, then stops.
void WalkRight(ObjectsRoom& room, float seconds) {
  room.Move().OnInput_Direction(nubo::DirectionState::Right);
  room.Move().OnInput_MoveStart();
  room.Seconds(seconds);
  room.Move().OnInput_MoveStop();
}

TEST(TrickBox, DropBoxHurtsWhenItsTopIsOverTheHerosHeadButNotUnderHisFeet) {
  struct Case {
    const char* what;
    bool onTop;  // the hero stands on the box, else he walks into its side
    bool hurts;
  };
  // Both cases bring the hero against the same box and differ in where he meets it. Each gets a
  // new room, so a hurt in the first cannot leak into the second.
  for (const Case& c :
       {Case{"beside, hanging above his head", false, true}, Case{"under his feet", true, false}}) {
    ObjectsRoom room;
    Grow(room);
    // The sizes and the position are read after Grow, because the box is placed against the grown
    // body.
    const float height = room.Props().Height();
    const Vec2 nubo = room.nubo->Position();
    // Beside him, the box's near side is 0.3 from his own side. Its middle is 0.2 below the top of
    // his head, so its top is half a tile less 0.2 above the head. For the other case the box lies
    // on the floor three columns ahead.
    const Vec2 at = c.onTop ? Cell(kStartColumn + 3, 0)
                            : Vec2{nubo.x + room.Props().Width() / 2 + objects_test::kTile / 2 + 0.3f,
                                   nubo.y + height / 2 - 0.2f};
    PlaceTrick<nubo::TrapBox>(room, "prefabs/trick/drop_box", at);
    // Half a tile plus half his height puts his feet level with the box's top, and the extra 0.05
    // lets him settle on it instead of starting inside it.
    if (c.onTop) room.nubo->SetPosition({at.x, at.y + objects_test::kTile / 2 + height / 2 + 0.05f});
    // The walk closes the gap to the box's side in the first case and moves him along its top in
    // the second. The half second after it gives a hurt time to show.
    WalkRight(room, 0.3f);
    room.Seconds(0.5f);
    EXPECT_EQ(Hurt(room), c.hurts) << c.what;
  }
}

TEST(TrickBox, CreepBoxReleasesOneCreepABumpAndIsUsedUpAfterItsCount) {
  ObjectsRoom room;
  auto& box = PlaceTrick<nubo::TrapBox>(room, "prefabs/trick/creep_box", kOverHead);
  const auto* sprite = box.Find<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->GetSprite()->name, "art/objects#box-item") << "disguised as an item box";
  // Enemies are counted against this start, so any that the room already holds do not matter.
  const int before = CountEnemies(room);
  // The box holds two creeps: the first bump leaves it Normal, the second uses it up, and the
  // third finds it still None. The expected releases are therefore 1, 2 and 2.
  const nubo::BoxState after[] = {nubo::BoxState::Normal, nubo::BoxState::None, nubo::BoxState::None};
  for (int bump = 0; bump < 3; ++bump) {
    room.JumpAndLand();
    EXPECT_EQ(CountEnemies(room) - before, std::min(bump + 1, 2)) << "bump " << bump + 1;
    EXPECT_EQ(box.State(), after[bump]) << "bump " << bump + 1;
    // Out of the hero's way: each released creep is sent off down the room.
    for (const auto& child : room.room->Children())
      if (child->Find<nubo::EnemyControl>()) child->SetPosition(Cell(30, 0));
    // The moved creeps get a frame at their new place before the hero jumps again.
    room.Frames(1);
  }
  EXPECT_EQ(sprite->GetSprite()->name, "art/objects#box-used");
}

TEST(TrickBox, HiddenCoinBoxIsFoundFromBelowShownInItsNormalTintAndPaysOneCoin) {
  ObjectsRoom room;
  auto& box = PlaceTrick<nubo::TrapBox>(room, "prefabs/trick/hide_box", kOverHead);
  const auto* sprite = box.Find<engine::SpriteRenderer>();
  // Zero alpha is what hides the box; the full white tint checked after the bump is what shows it.
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 0);
  room.JumpAndLand();
  EXPECT_TRUE(box.IsShow());
  EXPECT_EQ(sprite->GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(box.State(), nubo::BoxState::None);
  // The box is used up at once, but its coin is counted only after this second has been given to
  // it.
  room.Seconds(1);
  EXPECT_EQ(room.properties->CurrentCoin(), 1);
  EXPECT_EQ(room.properties->CurrentScore(), 0) << "its coin pays no score";

  room.JumpAndLand();
  room.Seconds(1);
  EXPECT_EQ(room.properties->CurrentCoin(), 1) << "a used-up trick box gives nothing more";
}

// A rescue arms the barrier and the lava ball again, but a hidden box that was found stays shown
// and used, so it cannot pay twice.
TEST(TrickBox, KeepsItsStateThroughARescue) {
  ObjectsRoom room;
  auto& box = PlaceTrick<nubo::TrapBox>(room, "prefabs/trick/hide_box", kOverHead);
  room.JumpAndLand();
  room.map->OnRecuse_Nubo();
  EXPECT_EQ(box.State(), nubo::BoxState::None);
  EXPECT_TRUE(box.IsShow());
}

// A barrier two tiles tall, hanging with its bottom three tiles over the floor, four columns ahead.
const Vec2 kBarrierAt = Cell(kStartColumn + 4, 3.5f);

/// Puts the hero on the floor with his middle `dx` from the barrier's, horizontally.
void StandBeside(ObjectsRoom& room, const nubo::Trap_BarrierDrop& barrier, float dx) {
  // Half his height over the floor puts his feet on it. The frame that follows lets the barrier
  // notice him, so callers can check it straight away.
  room.nubo->SetPosition({barrier.Position().x + dx, objects_test::kFloor + room.Props().Height() / 2});
  room.Frames(1);
}

TEST(TrickBarrier, DropsWhenTheHeroComesNearLandsAndStaysThenARescueHangsItBackUp) {
  ObjectsRoom room;
  auto& barrier = PlaceTrick<nubo::Trap_BarrierDrop>(room, "prefabs/trick/barrier_drop", kBarrierAt);
  // A distance between middles: the 0.68 gap between the two sides plus half of each width. At
  // reach + 0.05 the gap is 0.73 and the barrier holds; at reach - 0.05 it is 0.63 and it drops.
  const float reach = 0.68f + (room.Props().Width() + barrier.Size().x) / 2;  // the prefab's space
  StandBeside(room, barrier, -reach - 0.05f);
  room.Seconds(0.5f);
  EXPECT_TRUE(barrier.IsEnable()) << "still armed just out of reach";
  EXPECT_FLOAT_EQ(barrier.GetObject().Position().y, kBarrierAt.y);

  StandBeside(room, barrier, -reach + 0.05f);
  // IsEnable goes false as soon as the drop begins, while IsActive stays true until the landing,
  // so the two together tell armed, falling and spent apart.
  EXPECT_FALSE(barrier.IsEnable());
  ASSERT_TRUE(RunUntil(
      room, [&] { return !barrier.IsActive(); }, 3))
      << "it lands";
  const float landed = barrier.GetObject().Position().y;
  EXPECT_NEAR(landed - barrier.Size().y / 2, objects_test::kFloor, 0.02f) << "on the floor";
  room.Seconds(1);
  EXPECT_FLOAT_EQ(barrier.GetObject().Position().y, landed) << "it stays where it landed";

  // He must stand out of reach before the rescue, or the barrier would drop again as soon as it
  // was armed.
  StandBeside(room, barrier, -reach - 1);
  room.map->OnRecuse_Nubo();
  EXPECT_TRUE(barrier.IsEnable());
  EXPECT_EQ(barrier.GetObject().Position(), kBarrierAt);
  room.Seconds(0.5f);
  EXPECT_EQ(barrier.GetObject().Position(), kBarrierAt) << "hung up again, frozen";
  StandBeside(room, barrier, -reach + 0.05f);
  EXPECT_TRUE(barrier.IsActive()) << "and it drops again";
}

TEST(TrickBarrier, HurtsTheHeroItFallsOn) {
  ObjectsRoom room;
  Grow(room);
  auto& barrier = PlaceTrick<nubo::Trap_BarrierDrop>(room, "prefabs/trick/barrier_drop", kBarrierAt);
  StandBeside(room, barrier, 0);
  EXPECT_TRUE(RunUntil(
      room, [&] { return Hurt(room); }, 3));
}

TEST(TrickBarrier, LeftMidFallWhileTheHeroIsInAnotherRoomLandsWhenHeComesBack) {
  ObjectsRoom room;
  auto& barrier = PlaceTrick<nubo::Trap_BarrierDrop>(room, "prefabs/trick/barrier_drop", kBarrierAt);
  // One unit between the middles is within reach, so the barrier starts to fall at once.
  StandBeside(room, barrier, -1);
  // Ten frames are a sixth of a second: the fall has begun and is not over. The check below stops
  // the test if the barrier has already landed.
  room.Frames(10);
  ASSERT_TRUE(barrier.IsActive());
  const float midway = barrier.GetObject().Position().y;
  room.map->Deactive();  // the hero leaves by a pipe
  room.Seconds(2);
  room.map->Startup(*room.nubo);
  // Compared before any frame runs after Startup, so a difference could only come from the stop,
  // the two seconds or the start itself.
  EXPECT_NEAR(barrier.GetObject().Position().y, midway, 0.01f) << "the room stood still meanwhile";
  ASSERT_TRUE(RunUntil(
      room, [&] { return !barrier.IsActive(); }, 3));
  EXPECT_NEAR(barrier.GetObject().Position().y - barrier.Size().y / 2, objects_test::kFloor, 0.02f);
}

TEST(TrickLavaBall, WaitsUnseenUnderTheRoomAndFiresOnlyWithinItsReach) {
  ObjectsRoom room;
  Grow(room);
  auto& lava = PlaceTrick<nubo::Trap_LavaBall>(room, "prefabs/trick/lava_ball", Cell(kStartColumn + 6, 0));
  const auto* circle = lava.Find<engine::CircleCollider>();
  const engine::Rect rect = room.map->Tiled()->Rect();
  // LavaPosY is measured from the object, not from the world, so the object's height is taken off
  // the point a unit below the room's lower edge.
  const float bottom = rect.y - 1 - lava.GetObject().Position().y;
  EXPECT_FLOAT_EQ(lava.LavaPosY(), bottom) << "a unit under the room";
  EXPECT_FALSE(circle->Enabled());
  // Again a distance between middles: 0.5 plus half the sum of the hero's width and the circle's
  // radius. He is placed 0.02 outside it and then 0.02 inside.
  const float reach = 0.5f + (room.Props().Width() + circle->Radius()) / 2;
  const float x = lava.GetObject().Position().x;
  const float standing = objects_test::kFloor + room.Props().Height() / 2;

  room.nubo->SetPosition({x - reach - 0.02f, standing});
  room.Frames(5);
  EXPECT_TRUE(lava.IsEnable()) << "just out of reach";
  room.nubo->SetPosition({x - reach + 0.02f, standing});
  room.Frames(1);
  EXPECT_TRUE(lava.IsActive());
  EXPECT_TRUE(circle->Enabled());
  // The ball is already flying, so he can now be moved into its path. Doing this earlier would
  // fire it without testing the edge of its reach.
  room.nubo->SetPosition({x, standing});
  EXPECT_TRUE(RunUntil(
      room, [&] { return Hurt(room); }, 2))
      << "it rises through the hero over it";
  ASSERT_TRUE(RunUntil(
      room, [&] { return !lava.IsActive(); }, 3));
  EXPECT_FLOAT_EQ(lava.LavaPosY(), rect.y + rect.h + 1 - lava.GetObject().Position().y)
      << "a unit over the room";
  EXPECT_FALSE(circle->Enabled());
  // The hero is still over the ball, so a trick that could fire twice would do so within this
  // second.
  room.Seconds(1);
  EXPECT_FALSE(lava.IsActive()) << "once per play";

  room.map->OnRecuse_Nubo();
  EXPECT_TRUE(lava.IsEnable());
  EXPECT_FLOAT_EQ(lava.LavaPosY(), bottom);
  room.Frames(1);
  EXPECT_TRUE(lava.IsActive()) << "armed again, and the hero is still in reach";
}

TEST(TrickLavaBall, ADroppingBallWaitsOverTheRoomHeadDownAndFallsThroughIt) {
  ObjectsRoom room;
  std::string error;
  // The shipped prefab with just its type changed. PlaceTrick takes a prefab's path and this one
  // exists as text, so the placing, listing and Init are done by hand below.
  auto prefab = room.engine->Assets().Prefabs().Parse(
      "extends: prefabs/trick/lava_ball\ncomponents:\n  Trap_LavaBall: {type: Drop}\n", "drop.yaml", error);
  ASSERT_TRUE(prefab) << error;
  engine::Object* o = room.engine->Assets().Prefabs().Instantiate(*prefab, room.room, error);
  ASSERT_NE(o, nullptr) << error;
  // The object is moved before Init, so that Init already sees the place from which the ball's
  // offsets are measured.
  o->SetPosition(Cell(kStartColumn + 6, 0));
  auto& lava = *o->Find<nubo::Trap_LavaBall>();
  room.map->Fill().tmpObjects.emplace_back(&lava);
  lava.Init(*room.map);
  const engine::Rect rect = room.map->Tiled()->Rect();
  const float here = o->Position().y;
  EXPECT_FLOAT_EQ(lava.LavaPosY(), rect.y + rect.h + 1 - here) << "a unit over the room";
  EXPECT_LT(o->FindPath("Ball")->LocalScale().y, 0) << "head down";
  // Just his column changes; the reach is horizontal, so his height does not matter.
  room.nubo->SetPosition({o->Position().x, room.nubo->Position().y});
  room.Frames(1);
  ASSERT_TRUE(lava.IsActive());
  ASSERT_TRUE(RunUntil(
      room, [&] { return !lava.IsActive(); }, 3));
  // The flight mirrors the rising ball's: it starts a unit over the upper edge and ends a unit
  // below the lower one.
  EXPECT_FLOAT_EQ(lava.LavaPosY(), rect.y - 1 - here) << "a unit under the room";
}

TEST(TrickFleeBox, KeepsATileOverTheHerosHeadSoThatHisJumpNeverReachesIt) {
  ObjectsRoom room;
  auto& flee = PlaceTrick<nubo::TrollBoxUp>(room, "prefabs/trick/flee_box", kOverHead);
  const auto* box = flee.Find<nubo::BoxControl>();
  // Starts well above the bound checked at the end, so the first frame replaces it with a measured
  // gap.
  float closest = 10;
  // Two seconds in all, with the jump asked for during the first eight frames, so both the rise
  // and the landing are measured.
  for (int i = 0; i < 120; ++i) {
    if (i < 8) room.Move().OnInput_Jump();
    room.Frames(1);
    const float head = room.nubo->Position().y + room.Props().Height() / 2;
    // The gap runs from the top of his head to the underside of the box. The smallest one counts,
    // since a single close frame would be enough for a bump.
    closest = std::min(closest, box->Position().y - objects_test::kTile / 2 - head);
  }
  EXPECT_EQ(box->NumberCoin(), 0) << "never bumped";
  // The box follows his jump and may lag a little, so up to a quarter unit less than a tile is
  // accepted.
  EXPECT_GT(closest, objects_test::kTile - 0.25f);
  EXPECT_GT(box->Position().y, kOverHead.y) << "it fled upward";
}

}  // namespace
