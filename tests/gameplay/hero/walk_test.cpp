// Walking in real rooms of tiles with the shipped hero and the stored tuning values.

#include <algorithm>

#include "hero_room.h"

namespace hero_testing {
namespace {

using nubo::DirectionState;
using nubo::JumpState;

TEST(NuboWalk, StandingJumpRisesAboutFourAndAHalfTilesOverFortyFourFramesAndLands) {
  HeroRoom room(OpenFloor());
  room.Settle();
  const float ground = room.FeetY();
  room.Move().OnInput_Jump();
  float top = ground;
  int frames = 0;
  bool wasDroping = false;
  // The state is read after each frame, so the count includes the frame that lands. The limit of
  // 200 ends the loop if the hero does not come down.
  do {
    room.Frame();
    ++frames;
    top = std::max(top, room.FeetY());
    wasDroping |= room.Move().Jumping() == JumpState::Droping;
  } while (room.Move().Jumping() != JumpState::None && frames < 200);
  EXPECT_TRUE(wasDroping);
  EXPECT_NEAR((top - ground) / kTile, 4.6f, 0.3f);
  // 44 frames are about 0.73 s in the air. The margin of three allows for small changes in tuning
  // but not for a different jump.
  EXPECT_NEAR(frames, 44, 3);
  EXPECT_NEAR(room.FeetY(), ground, 0.02f);
  // Landed for good: standing still, and a new jump is taken.
  room.Frames(5);
  EXPECT_EQ(room.Move().Jumping(), JumpState::None);
  room.Move().OnInput_Jump();
  room.Frame();
  EXPECT_EQ(room.Move().Jumping(), JumpState::Jumping);
}

TEST(NuboWalk, ApexTurnsToFallingWithTheSetDownSpeedAndAJumpWhileFallingIsRefused) {
  HeroRoom room(OpenFloor());
  room.Settle();
  room.Move().OnInput_Jump();
  while (room.Body().Velocity().y > 0) room.Frame();
  EXPECT_EQ(room.Move().Jumping(), JumpState::Droping);
  // Three frames of falling give a clear downward speed to compare with. A jump that was accepted
  // would turn it upward, while a refused one leaves the hero falling faster still.
  room.Frames(3);
  const float vy = room.Body().Velocity().y;
  room.Move().OnInput_Jump();
  room.Frame();
  EXPECT_EQ(room.Move().Jumping(), JumpState::Droping);
  EXPECT_LT(room.Body().Velocity().y, vy);
}

/// Runs right from each start, once with jump held and once without, and checks every frame that a
/// jump only ever starts from the ground, that the run never snags while nothing blocks it, and that
/// the hero never hangs in the air.
void SweepRun(const std::vector<std::string>& rows, const char* what) {
  for (int pass = 0; pass < 16; ++pass) {
    // Sixteen passes are eight starts, an eighth of a tile apart, run twice. Passes 3 and 11 both
    // start 3/8 of a tile along, the first with jump held and the second without. Shifting the
    // start moves the point where the feet meet each seam and edge.
    const int offset = pass % 8;
    const bool holdJump = pass < 8;
    HeroRoom room(rows);
    room.nubo->SetPosition(room.Feet({room.start.x + offset * kTile / 8, room.start.y}));
    room.Settle();
    room.Move().OnInput_Direction(DirectionState::Right);
    int stuck = 0;
    for (int frame = 0; frame < 240; ++frame) {
      const bool grounded = room.Move().Jumping() == JumpState::None;
      const JumpState before = room.Move().Jumping();
      // The direction is sent again on every frame, as a held key would do, so the run starts
      // again after anything that stopped it.
      room.Move().OnInput_MoveStart();
      if (holdJump) room.Move().OnInput_Jump();  // jump held down the whole way
      // Asking for a jump in mid-air may change nothing: above all, it must not mark the hero as
      // standing, or the next press would be a second jump.
      if (before != JumpState::None) {
        EXPECT_NE(room.Move().Jumping(), JumpState::None) << what << " offset " << offset;
      }
      const float x = room.nubo->Position().x;
      const engine::Vec2 centre = room.nubo->Position();
      const float half = room.Props().Width() / 2;
      // Nothing solid just ahead at body height: a run on the ground must not slow down at a seam.
      const bool clear = !room.engine->Physics().OverlapBox({centre.x + half + 0.06f, centre.y + 0.05f},
                                                            {0.1f, room.Props().Height() * 0.8f}, 0,
                                                            room.engine->Physics().Mask({"Ground"}));
      room.Frame();
      if (grounded && clear && room.Move().Jumping() == JumpState::None) {
        // A run at 4 units a second covers 4 / 60 = 0.067 in a frame, and 90% of that, 0.06, is
        // the least allowed. Frames that begin or end in the air are left out.
        EXPECT_GT(room.nubo->Position().x - x, 0.9f * 4 / 60) << what << ": snagged at frame " << frame;
      }
      if (!grounded && before == JumpState::Jumping) {
        // A rising hero who brushes a corner or a ledge must not be taken as landed in the same
        // frame, which would let the held jump fire again.
        ASSERT_NE(room.Walk().Jumping(), JumpState::None)
            << what << ": landed while rising, offset " << offset;
      }
      // Counts frames in a row without progress, without vertical speed and still in the air; any
      // other frame sets it back to zero. One or two can happen at the top of a jump against a
      // wall, so only the third fails.
      stuck = room.nubo->Position().x - x < 0.001f && room.Body().Velocity().y == 0 &&
                      room.Move().Jumping() != JumpState::None
                  ? stuck + 1
                  : 0;
      ASSERT_LT(stuck, 3) << what << ": hangs in the air at frame " << frame << ", offset " << offset;
    }
  }
}

TEST(NuboWalk, HoldingJumpAlongWallsBoxRowsAndLedgesNeverJumpsTwiceOrSnags) {
  // A wall to run into, a row of boxes to run under, a step up and a ledge to run off.
  SweepRun(
      {"..............................", "..............................", "..............................",
       "..............................", "..............................", "..............................",
       "..............................", ".......BBBBBB.................", "..............................",
       "..............................", "..................#####.......", ".S................#####......#",
       "###########################..#", "###########################..#", "##############################",
       "##############################"},
      "mixed");
}

TEST(NuboWalk, EveryJumpUnderABoxRowBumpsTheNearestBoxOnceAndFallsAtOnce) {
  const std::vector<std::string> rows = {
      "....................", "....................", "....................", "....................",
      "....................", "....................", "....................", "....................",
      "...BBBBBBBB.........", "....................", "....................", "....S...............",
      "####################", "####################", "####################", "####################"};
  // The starts run from 3.2 tiles in steps of 4.6 / 24, about 0.19 of a tile, to about 7.6. The
  // boxes span tiles 3 to 11, so the hero stands below the row every time, often under the seam
  // between two boxes.
  for (int step = 0; step < 24; ++step) {
    HeroRoom room(rows);
    const float x = 3.2f * kTile + step * (4.6f * kTile) / 24;
    room.nubo->SetPosition(room.Feet({x, room.start.y}));
    room.Settle();
    room.Move().OnInput_Jump();
    float top = room.HeadY();
    // A free jump takes about 44 frames, so 60 hold the bump, the fall and the landing.
    for (int i = 0; i < 60; ++i) {
      room.Frame();
      top = std::max(top, room.HeadY());
    }
    int bumps = 0, bumped = 0;
    for (int i = 0; i < static_cast<int>(room.boxes.size()); ++i) {
      // The sum catches two boxes hit by one jump as well as one box hit twice. With a sum of one,
      // the index kept here is the box that was hit.
      bumps += room.boxes[i]->bumps;
      if (room.boxes[i]->bumps) bumped = i;
    }
    EXPECT_EQ(bumps, 1) << "x " << x;
    // The box bumped is the one above the hero's centre.
    const float boxX = room.boxes[bumped]->Position().x;
    EXPECT_LE(std::abs(boxX - x), kTile / 2 + 0.01f) << "x " << x;
    // The boxes are in the ninth of 16 rows, which leaves seven rows below them, so their
    // underside is seven tiles up.
    EXPECT_LE(top, 7 * kTile + 0.03f) << "the head went into the boxes at x " << x;
    EXPECT_EQ(room.Move().Jumping(), JumpState::None);
  }
}

TEST(NuboWalk, RunningUnderABoxRowWithJumpHeldBumpsOnceForEveryJump) {
  // Boxes three tiles above the floor; the hero starts under them and runs on with jump held.
  std::vector<std::string> rows(16, std::string(40, '.'));
  // The boxes fill columns 6 to 31, that is from 6 to 32 tiles, and the ground starts at row 12.
  // Their underside is at seven tiles and the floor at four.
  rows[8].replace(6, 26, std::string(26, 'B'));
  for (int r = 12; r < 16; ++r) rows[r] = std::string(40, '#');
  rows[11][8] = 'S';
  for (int offset = 0; offset < 6; ++offset) {
    HeroRoom room(rows);
    room.nubo->SetPosition(room.Feet({room.start.x + offset * kTile / 6, room.start.y}));
    room.Settle();
    room.Move().OnInput_Direction(DirectionState::Right);
    int jumpsUnder = 0;
    for (int frame = 0; frame < 200; ++frame) {
      const JumpState before = room.Move().Jumping();
      room.Move().OnInput_MoveStart();
      room.Move().OnInput_Jump();
      const float x = room.nubo->Position().x, half = room.Props().Width() / 2;
      // A jump counts only in the frame where standing turns into jumping, and only if the hero's
      // whole width is under the row. A press in the air or a take-off near either end is not
      // expected to bump.
      if (before == JumpState::None && room.Move().Jumping() == JumpState::Jumping && x - half > 6 * kTile &&
          x + half < 32 * kTile)
        ++jumpsUnder;
      room.Frame();
      if (x - half > 6 * kTile && x + half < 32 * kTile) {
        ASSERT_LT(room.HeadY(), 7 * kTile + 0.03f) << "into the boxes, offset " << offset;
      }
    }
    // The last counted jump may still be rising when the loop ends. Its bump has to arrive before
    // the two totals can agree.
    room.Frames(30);  // the last jump comes down
    int bumps = 0;
    for (const CountingBox* box : room.boxes) bumps += box->bumps;
    EXPECT_GE(jumpsUnder, 5) << "offset " << offset;
    EXPECT_EQ(bumps, jumpsUnder) << "offset " << offset;
  }
}

TEST(NuboWalk, JumpingAlongTheSideOfAStackOfBoxesBumpsNone) {
  // Side contacts have a horizontal normal: they are never head bumps, however the hero presses on.
  HeroRoom room({"..........", "....B.....", "....B.....", "....B.....", "....B.....", "....B.....",
                 ".S..B.....", "##########", "##########"});
  room.Settle();
  room.Move().OnInput_Direction(DirectionState::Right);
  for (int i = 0; i < 180; ++i) {
    room.Move().OnInput_MoveStart();
    room.Move().OnInput_Jump();
    room.Frame();
  }
  for (const CountingBox* box : room.boxes) EXPECT_EQ(box->bumps, 0);
  // The stack's left face is at four tiles. Resting against it shows that the hero really pressed
  // on the boxes all the time, so the zero bumps mean something.
  EXPECT_NEAR(room.nubo->Position().x + room.Props().Width() / 2, 4 * kTile, 0.03f);
}

TEST(NuboWalk, GrowingUnderALowCeilingKeepsTheFeetDownAndTheHeadBumpsStillCount) {
  // Two tiles of headroom under a row of boxes: the big hero fits, just.
  HeroRoom room({"..............", "..............", "..............", "..BBBBBBBBBB..", "..............",
                 "....S.........", "##############", "##############"});
  // The floor is two tiles up and the underside of the boxes four, which leaves the two tiles of
  // headroom.
  room.Settle();
  const float floor = room.FeetY();
  room.nubo->OnItem_Super();
  room.Frames(30);
  // A bigger body scaled about its centre would reach below the floor, so growing has to lift it
  // to keep the feet where they were. The next check makes sure it wasn't lifted into the boxes.
  EXPECT_NEAR(room.FeetY(), floor, 0.02f);
  EXPECT_LE(room.HeadY(), 4 * kTile + 0.02f);
  EXPECT_FLOAT_EQ(room.nubo->GetObject().LocalScale().y, 1.1f);
  room.Move().OnInput_Jump();
  // With so little headroom the jump is cut short by the bump, and 40 frames are enough to be
  // standing again.
  room.Frames(40);
  int bumps = 0;
  for (const CountingBox* box : room.boxes) bumps += box->bumps;
  EXPECT_EQ(bumps, 1);
  EXPECT_NEAR(room.FeetY(), floor, 0.02f);
  EXPECT_EQ(room.Move().Jumping(), JumpState::None);
}

TEST(NuboWalk, FacingLeftTheHeroMeetsWallsAndBoxesAsHeDoesFacingRight) {
  const std::vector<std::string> rows = {"..........", "..........", "..........", "..BBB.....", "..........",
                                         "..........", "#...S....#", "##########", "##########"};
  float gap[2];
  int bumps[2];
  // The first pass faces left and the second right. The same room is built afresh for both, so any
  // difference comes from the facing.
  for (int side = 0; side < 2; ++side) {
    HeroRoom room(rows);
    room.Settle();
    const bool left = side == 0;
    room.Move().OnInput_Direction(left ? DirectionState::Left : DirectionState::Right);
    for (int i = 0; i < 90; ++i) {
      room.Move().OnInput_MoveStart();
      room.Frame();
    }
    const float half = room.Props().Width() / 2, x = room.nubo->Position().x;
    // The walls' inner faces are at one tile and nine tiles. Each gap is measured from the side of
    // the hero that leads, so both should be near zero.
    gap[side] = left ? x - half - kTile : 9 * kTile - (x + half);
    // 3.5 tiles is the middle of the centre box. The hero stands 0.1 behind it as he faces, to the
    // right when facing left and to the left when facing right, which makes the two jumps mirror
    // images.
    room.nubo->SetPosition(room.Feet({3.5f * kTile + (left ? 0.1f : -0.1f), room.FeetY()}));
    // The run is stopped before the jump, or he would leave the box on the way up; he still faces
    // the way he ran.
    room.Move().OnInput_MoveStop();
    room.Settle();
    room.Move().OnInput_Jump();
    room.Frames(60);
    bumps[side] = room.boxes[1]->bumps;
  }
  EXPECT_NEAR(gap[0], gap[1], 0.01f);
  EXPECT_NEAR(gap[0], 0, 0.03f);
  EXPECT_EQ(bumps[0], 1);
  EXPECT_EQ(bumps[1], 1);
}

TEST(NuboWalk, StompBounceIsRefusedWhileRisingAndLiftsAboutATileWhileFalling) {
  HeroRoom room(OpenFloor());
  room.Settle();
  room.Move().OnInput_Jump();
  room.Frames(3);
  const float vy = room.Body().Velocity().y;
  // Three frames into the jump he is still rising, and the speed must stay as it is, or touching
  // an enemy on the way up would add height.
  room.nubo->OnAttack_Enemy(nullptr, nubo::AttackEnemyType::JumpAttack);
  EXPECT_FLOAT_EQ(room.Body().Velocity().y, vy);
  while (room.Move().Jumping() != JumpState::Droping) room.Frame();
  room.Frames(4);
  // The lift is measured from where the bounce happens, in mid-air, not from the ground.
  const float from = room.FeetY();
  room.nubo->OnAttack_Enemy(nullptr, nubo::AttackEnemyType::JumpAttack);
  EXPECT_EQ(room.Move().Jumping(), JumpState::Jumping);
  float top = from;
  for (int i = 0; i < 40; ++i) {
    room.Frame();
    top = std::max(top, room.FeetY());
  }
  EXPECT_NEAR((top - from) / kTile, 1.1f, 0.15f);
}

TEST(NuboWalk, RoomEdgesAndTheArenaLockStopTheRunButTurningAwayMovesAgain) {
  HeroRoom room(OpenFloor(37));
  room.Settle();
  room.Move().OnInput_Direction(DirectionState::Right);
  // Started close to the right edge, he reaches it well within these 90 frames and spends the rest
  // pushing against it.
  for (int i = 0; i < 90; ++i) {
    room.Move().OnInput_MoveStart();
    room.Frame();
  }
  const float right = 40 * kTile;
  EXPECT_GE(room.nubo->Position().x + room.Props().Width() / 2, right - 0.08f);
  EXPECT_LE(room.nubo->Position().x + room.Props().Width() / 2, right + 0.08f);
  EXPECT_EQ(room.Body().Velocity().x, 0);
  room.Move().OnInput_Direction(DirectionState::Left);
  room.Move().OnInput_MoveStart();
  // Read before a frame has run: being held at the edge must not delay the first step back.
  EXPECT_LT(room.Body().Velocity().x, 0);

  // An arena lock set later holds the hero inside it, while the death limits still come from the room.
  const float rangeRight = room.Props().MapRangeRight();
  // The hero is right of the lock's 34 tiles when it is set and running left, so he enters the
  // arena and is stopped by its left side at 30 tiles.
  room.Props().Set_LockMove(30 * kTile, 34 * kTile);
  for (int i = 0; i < 120; ++i) {
    room.Move().OnInput_MoveStart();
    room.Frame();
  }
  EXPECT_NEAR(room.nubo->Position().x - room.Props().Width() / 2, 30 * kTile, 0.08f);
  // Exact equality, because the lock may not touch the limits at all: a hero knocked out of the
  // arena still dies where the room ends.
  EXPECT_EQ(room.Props().MapRangeRight(), rangeRight);
  room.Move().OnInput_MoveStop();
  EXPECT_EQ(room.Body().Velocity().x, 0);
}

TEST(NuboWalk, ReleasingTheDirectionInTheAirKeepsFallingAndIdlesOnLanding) {
  HeroRoom room(OpenFloor());
  room.Settle();
  room.Move().OnInput_Direction(DirectionState::Right);
  room.Move().OnInput_MoveStart();
  room.Move().OnInput_Jump();
  room.Frames(30);
  room.Move().OnInput_MoveStop();
  auto* skeleton = room.nubo->GetSkinControl()->SkeAnim();
  // After 30 of about 44 frames he is coming down. Letting go of the direction must not swap the
  // fall for the standing animation before he lands.
  EXPECT_EQ(skeleton->Current(0).Name(), "fall");
  room.Settle();
  EXPECT_EQ(skeleton->Current(0).Name(), "idle");
  EXPECT_EQ(room.Body().Velocity().x, 0);
}

}  // namespace
}  // namespace hero_testing
