// The ghost's fades under real frames: how its opacity, its trigger and its shown state move
// through a cycle, why it cannot be stomped while fading back in however solid it looks, and its
// squeezed death.

#include "creep_room.h"
#include "enemy/ghost/ghost_control.h"

namespace enemy_testing {
namespace {

using GhostState = nubo::GhostControl::GhostState;

CreepRoom GhostRoom() {
  std::vector<std::string> rows = Floor();
  rows[7][12] = 'w';
  rows[7][1] = 'S';
  // Returned as a temporary, the room is built straight into the caller's variable, with no copy
  // or move that could upset pointers into it.
  return CreepRoom(rows);
}

// The opacity is the alpha of the skeleton's colour, from 0 when gone to 1 when whole.
float Alpha(const nubo::GhostControl& ghost) { return ghost.SkeAnim()->GetColor().a; }

/// Runs until `done` holds, at most ten seconds; the frames it took, or -1.
template <class F>
int RunUntil(CreepRoom& room, F done) {
  // The condition is tested before each frame, so one that already holds gives 0. It runs once per
  // frame, which lets callers also record what they see along the way.
  for (int i = 0; i < 600; ++i) {
    if (done()) return i;
    room.Frame();
  }
  return -1;
}

TEST(GhostFade, FadesOutAndInOverASecondTheTriggerSwitchingAtHalfAndShownOnlyWhenWhole) {
  CreepRoom room = GhostRoom();
  nubo::GhostControl* ghost = room.First<nubo::GhostControl>();
  nubo::EnemyTrigger* trigger = ghost->GetEnemyTrigger();
  ASSERT_EQ(trigger, &room.TriggerOf(*ghost));
  EXPECT_EQ(ghost->GetGhostState(), GhostState::Show);
  EXPECT_FLOAT_EQ(Alpha(*ghost), 1);
  EXPECT_TRUE(trigger->Enabled());

  // Shown for 3 to 5 seconds; then hidden at once, while it fades.
  const int shown = RunUntil(room, [&] { return ghost->GetGhostState() == GhostState::Hide; });
  EXPECT_GE(shown, 3 * 60 - 2);
  EXPECT_LE(shown, 5 * 60 + 1);
  // One frame of a one-second fade takes about 0.017, so a nearly whole ghost here proves that
  // Hide comes at the start of the fade and not at its end.
  EXPECT_GT(Alpha(*ghost), 0.9f);
  // These latch a breach seen on any frame of the fade, since a check made only at the end would
  // miss a trigger that switched early or late.
  bool triggerOffAbove = false, triggerOnBelow = false;
  const int out = RunUntil(room, [&] {
    triggerOffAbove = triggerOffAbove || (!trigger->Enabled() && Alpha(*ghost) > 0.5f + 1e-4f);
    triggerOnBelow = triggerOnBelow || (trigger->Enabled() && Alpha(*ghost) <= 0.5f);
    return Alpha(*ghost) <= 0;
  });
  EXPECT_NEAR(out, 60, 2) << "a second's fade";
  EXPECT_FALSE(trigger->Enabled());
  EXPECT_FALSE(triggerOffAbove);
  EXPECT_FALSE(triggerOnBelow);

  // Hidden for 1.5 to 2.5 seconds from the start of the fade; then it fades in, still not shown.
  const int hidden = RunUntil(room, [&] { return Alpha(*ghost) > 0; });
  // `hidden` starts counting only when the fade out is over, so the two are added: after a fade of
  // 60 frames, the ghost may stay invisible for 28 to 92 more.
  EXPECT_GE(out + hidden, 90 - 2);
  EXPECT_LE(out + hidden, 150 + 2);
  const int in = RunUntil(room, [&] {
    triggerOnBelow = triggerOnBelow || (trigger->Enabled() && Alpha(*ghost) < 0.5f - 1e-4f);
    // The slack of 0.02 is a little over one frame's step of opacity, so the trigger may come on a
    // frame after the half is crossed.
    triggerOffAbove = triggerOffAbove || (!trigger->Enabled() && Alpha(*ghost) >= 0.5f + 0.02f);
    // Full opacity is left out because the state may turn to Show on that same frame.
    if (Alpha(*ghost) < 1) {
      EXPECT_EQ(ghost->GetGhostState(), GhostState::Hide);
    }
    return ghost->GetGhostState() == GhostState::Show;
  });
  EXPECT_NEAR(in, 60, 2);
  EXPECT_FLOAT_EQ(Alpha(*ghost), 1);
  EXPECT_TRUE(trigger->Enabled());
  EXPECT_FALSE(triggerOnBelow);
  EXPECT_FALSE(triggerOffAbove);
  EXPECT_FALSE(ghost->IsDie());
}

TEST(GhostFade, NeitherStompedNorHurtingWhileFadingInThoughAlmostWhole) {
  CreepRoom room = GhostRoom();
  nubo::GhostControl* ghost = room.First<nubo::GhostControl>();
  // Waiting for zero first matters: opacity passes 0.8 on the way out as well, and only after zero
  // does the next wait find the fade in.
  ASSERT_GE(RunUntil(room, [&] { return ghost->GetGhostState() == GhostState::Hide && Alpha(*ghost) <= 0; }),
            0);
  ASSERT_GE(RunUntil(room, [&] { return Alpha(*ghost) >= 0.8f; }), 0);
  // The trigger is already on at this opacity, so it is the Hide state that must refuse the stomp.
  ASSERT_TRUE(ghost->GetEnemyTrigger()->Enabled());
  // The same arrival kills a shown ghost in the death test below, so only the ghost's state
  // differs.
  room.Arrive({ghost->Position().x, room.TriggerTop(*ghost) + 0.05f}, {0, -6});
  EXPECT_FALSE(ghost->IsDie());
  EXPECT_EQ(room.Score(), 0);
  room.Frames(3);
  EXPECT_TRUE(room.nubo->IsPlaying()) << "a touch from inside it is nothing either";
  EXPECT_EQ(room.Props().GetBodyState(), nubo::BodyState::Mini);
}

TEST(GhostDeath, SqueezesThinAndTallOverItsDieAnimationThenFallsAway) {
  CreepRoom room = GhostRoom();
  nubo::GhostControl* ghost = room.First<nubo::GhostControl>();
  // The reference turns false once the ghost is destroyed, so it is checked before the raw pointer
  // is read again near the end.
  const engine::Ref<nubo::GhostControl> alive(ghost);
  room.Frames(5);
  room.Arrive({ghost->Position().x, room.TriggerTop(*ghost) + 0.05f}, {0, -6});
  ASSERT_TRUE(ghost->IsDie());
  EXPECT_EQ(room.Score(), 400);
  EXPECT_EQ(ghost->SkeAnim()->Current(0).Name(), "die");
  const float squeeze = ghost->SkeAnim()->AnimationLength("die");
  const float floor = ghost->GetObject().Position().y;
  room.Frames(static_cast<int>(squeeze * 60) / 2);
  const engine::Vec2 half = ghost->GetObject().LocalScale();
  EXPECT_LT(std::abs(half.x), 0.9f);
  EXPECT_GT(half.y, 1.2f);
  // Halving in whole frames drops an odd one, and the extra frame makes up for it: 31 frames run
  // as 15 and 16, and 30 as 15 and 16 too.
  room.Frames(static_cast<int>(squeeze * 60) / 2 + 1);
  EXPECT_NEAR(ghost->GetObject().LocalScale().x, nubo::GhostControl::kDieScale.x, 0.02f);
  EXPECT_NEAR(ghost->GetObject().LocalScale().y, nubo::GhostControl::kDieScale.y, 0.02f);
  EXPECT_GT(ghost->GetObject().Position().y, floor - 0.1f) << "not falling yet";
  // The fall starts only after the squeeze. Forty frames on, the ghost is more than a tile down
  // but still exists, and within 25 more it is gone.
  room.Frames(40);
  ASSERT_TRUE(alive);
  EXPECT_LT(ghost->GetObject().Position().y, floor - kTile);
  room.Frames(25);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace enemy_testing
