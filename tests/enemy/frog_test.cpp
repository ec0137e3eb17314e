// The frog's hops under real physics, launched by its real hop animation's event: it sits still on
// the ground, leaps when the event fires, drifts only in the air, and sits again once it lands.

#include "creep_room.h"
#include "enemy/frog/frog_control.h"

namespace enemy_testing {
namespace {

using FrogJump = nubo::EnemyFrog::JumpState;

/// A frog in a long room, optionally with its hop listening for another event name.
struct FrogRoom {
  CreepRoom room;
  nubo::FrogControl* frog = nullptr;

  explicit FrogRoom(const std::string& eventJump = "") : room(Rows()) {
    frog = room.First<nubo::FrogControl>();
    if (eventJump.empty()) return;
    std::string error;
    auto prefab = room.engine->Assets().Prefabs().Parse(
        "extends: prefabs/creep/frog\ncomponents:\n  FrogControl: {eventJump: " + eventJump + "}\n",
        "frog.yaml", error);
    EXPECT_TRUE(prefab) << error;
    engine::Object* placed = room.engine->Assets().Prefabs().Instantiate(*prefab, room.room, error);
    placed->SetPosition(frog->GetObject().Position());
    // The map's own frog leaves the room's list before it is destroyed, so the list keeps no
    // pointer to a dead object. Its position was read above for the same reason: the new frog has
    // to take its place while the old one still exists.
    std::erase(room.creeps, frog);
    frog->GetObject().Destroy();
    frog = placed->Find<nubo::FrogControl>();
    // The replacement was instantiated by hand, so the test gives it the map itself before the
    // first frame runs.
    frog->Init(*room.map);
    room.Frame();
  }
  static std::vector<std::string> Rows() {
    // The frog stands twelve columns right of the 'S', which leaves it a flat run to the left for
    // several hops.
    std::vector<std::string> rows = Floor(30);
    rows[7][13] = 'j';
    rows[7][1] = 'S';
    return rows;
  }
};

// Each frame is compared with the one before it through `was` and `x`. A change from None to Jump
// is a leap, and one from Drop to None is a landing.
TEST(FrogHop, LeapsAtItsAnimationsEventAndMovesOnlyInTheAir) {
  FrogRoom f;
  nubo::FrogControl& frog = *f.frog;
  const float ground = frog.GetObject().Position().y;
  const float hopEvent = 0.22f;  // seconds into the rig's hop animation
  int hops = 0, hopStart = -1;
  const float home = frog.GetObject().Position().x;
  float peak = ground, x = home;
  FrogJump was = frog.GetJumpState();
  for (int i = 0; i < 4 * 60; ++i) {
    f.room.Frame();
    const FrogJump now = frog.GetJumpState();
    const float nowX = frog.GetObject().Position().x;
    // Both states must be None, since on the frame of a leap or a landing x may rightly change.
    if (now == FrogJump::None && was == FrogJump::None) {
      EXPECT_FLOAT_EQ(nowX, x) << "frame " << i << ": it never walks on the ground";
      // Holds the first frame on which the hop animation is seen. Landing sets it back to -1, so
      // every hop is timed from its own start.
      if (hopStart < 0 && frog.SkeAnim()->Current(0).Name() == "move") hopStart = i;
    }
    if (now == FrogJump::Jump && was == FrogJump::None) {
      ++hops;
      ASSERT_GE(hopStart, 0) << "the hop animation began before the leap";
      // 0.22 seconds is 13.2 frames, so with the animation first seen at frame 30 the leap is due
      // near frame 43. The slack of 2.5 frames accepts a gap of 11 to 15.
      EXPECT_NEAR((i - hopStart) / 60.f, hopEvent, 2.5f / 60) << "it leaps when the event fires";
      EXPECT_GT(frog.Rigi2D()->Velocity().y, 4) << "thrown up by its jump force";
    }
    if (now == FrogJump::None && was == FrogJump::Drop) {
      EXPECT_EQ(frog.SkeAnim()->Current(0).Name(), "idle") << "it sits again on landing";
      // Read on the landing frame itself: a single frame of countdown, about 0.017, would already
      // exceed the tolerance.
      EXPECT_NEAR(frog.TimeDelayJump(), 0.8f, 1e-4f);
      EXPECT_NEAR(frog.GetObject().Position().y, ground, 0.05f);
      hopStart = -1;
    }
    peak = std::max(peak, frog.GetObject().Position().y);
    x = nowX;
    was = now;
  }
  EXPECT_GE(hops, 2);
  EXPECT_GT(peak, ground + 0.8f) << "a hop clears a tile";
  EXPECT_LT(frog.GetObject().Position().x, home - 2) << "and hops along";
}

// The animation starts either way, so this separates the two causes: the leap must come from the
// named event and not from the animation beginning.
TEST(FrogHop, WithoutItsEventItCrouchesButNeverLeaves) {
  FrogRoom f("leap");
  const engine::Vec2 home = f.frog->GetObject().Position();
  f.room.Frames(3 * 60);
  EXPECT_EQ(f.frog->GetJumpState(), FrogJump::None);
  EXPECT_EQ(f.frog->SkeAnim()->Current(0).Name(), "move") << "the hop animation played";
  EXPECT_NEAR(f.frog->GetObject().Position().x, home.x, 1e-4f);
  EXPECT_NEAR(f.frog->GetObject().Position().y, home.y, 0.02f);
}

TEST(FrogHop, TurningAtAWallInTheAirItKeepsItsHopUntilItMovesAgain) {
  std::vector<std::string> rows = Floor(20);
  rows[7][4] = 'j';
  rows[7][16] = 'S';
  // The wall fills rows 4 to 7 of column 1, three columns left of the frog, so it is met within
  // the first hops.
  for (int r = 4; r < 8; ++r) rows[r][1] = '#';
  CreepRoom room(rows);
  nubo::FrogControl* frog = room.First<nubo::FrogControl>();
  // It hops left into the wall and sits out its turn wherever it is, in the air or not.
  bool pausedAloft = false;
  for (int i = 0; i < 8 * 60 && !pausedAloft; ++i) {
    const FrogJump before = frog->GetJumpState();
    const float x = frog->GetObject().Position().x;
    room.Frame();
    // A pause aloft shows as a frame that began off the ground, left x exactly equal and kept the
    // jump state, with the frog already turned right. The unchanged state rules out the landing
    // frame, where x may stand still too.
    if (before != FrogJump::None && frog->GetObject().Position().x == x && frog->GetJumpState() == before &&
        frog->Direction() == nubo::DirectionState::Right)
      pausedAloft = true;
  }
  ASSERT_TRUE(pausedAloft);
  EXPECT_EQ(frog->SkeAnim()->Current(0).Name(), "idle");
  // The jump state is kept through the pause, so the landing can only show afterwards; 120 frames
  // bound the wait.
  int frames = 0;
  while (frog->GetJumpState() != FrogJump::None && frames++ < 120) room.Frame();
  EXPECT_EQ(frog->GetJumpState(), FrogJump::None) << "it lands once its pause is over";
  EXPECT_EQ(frog->Direction(), nubo::DirectionState::Right);
}

}  // namespace
}  // namespace enemy_testing
