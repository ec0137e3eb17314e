// The snail and its shell in a real room: shelling by a stomp, the kick, the slide that bounces off
// walls and knocks out what is ahead, coming out again, and what hits a shell.

#include "creep_hits.h"
#include "creep_touch.h"
#include "enemy/snail/snail_control.h"
#include "gameplay/move_sentinel.h"

namespace enemy_testing {
namespace {

using nubo::SnailControl;
using nubo::SnailState;

SnailControl* SnailOf(CreepRoom& room, std::size_t i = 0) {
  return dynamic_cast<SnailControl*>(room.creeps.at(i));
}

void Stomp(CreepRoom& room, nubo::CreepControl& creep) {
  room.Arrive({creep.Position().x, room.TriggerTop(creep) + 0.05f}, {0, -6});
}

/// Runs frames until the snail has finished changing state.
void Settle(CreepRoom& room, SnailControl& snail) {
  for (int i = 0; i < 60 && snail.ChangeSnailState(); ++i) room.Frame();
}

/// The hero walks no more: he is put well away from the shell, so that nothing touches it.
void Away(CreepRoom& room) { room.PlaceHero({room.start.x, room.start.y}); }

TEST(SnailShell, AStompShellsItAndAStompWhileItChangesOnlyBouncesTheHero) {
  std::vector<std::string> rows = Floor();
  rows[7][12] = 'n';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  SnailControl* snail = SnailOf(room);
  room.Frames(5);
  Stomp(room, *snail);
  EXPECT_EQ(snail->GetSnailState(), SnailState::Protect);
  EXPECT_TRUE(snail->ChangeSnailState());
  EXPECT_GT(room.HeroBody().Velocity().y, kBounced);
  EXPECT_EQ(snail->SkeAnim()->Current(0).Name(), "to-protect");
  room.Frames(4);
  Stomp(room, *snail);
  EXPECT_GT(room.HeroBody().Velocity().y, kBounced);
  EXPECT_TRUE(snail->ChangeSnailState());
  EXPECT_FALSE(snail->IsEnableMove()) << "still changing: not kicked";
  Away(room);
  Settle(room, *snail);
  EXPECT_EQ(snail->SkeAnim()->Current(0).Name(), "shell-idle");
  const float x = snail->Position().x;
  room.Frames(60);
  EXPECT_FLOAT_EQ(snail->Position().x, x) << "a still shell lies still";
  EXPECT_EQ(room.Score(), 0);
  EXPECT_FALSE(snail->IsDie());
}

TEST(SnailShell, AStillShellTouchedIsKickedAwayAtShellSpeedAndHurtsNoOne) {
  for (float side : {-1.f, 1.f}) {
    std::vector<std::string> rows = Floor(40);
    rows[7][20] = 'n';
    rows[7][1] = 'S';
    CreepRoom room(rows);
    SnailControl* snail = SnailOf(room);
    room.Frames(5);
    Stomp(room, *snail);
    Away(room);
    Settle(room, *snail);
    room.Props().SetBodyState(nubo::BodyState::Super);
    room.Arrive({snail->Position().x + side * 0.5f, room.start.y + 0.2f}, {0, -0.5f});
    EXPECT_TRUE(snail->IsEnableMove()) << side;
    EXPECT_EQ(snail->Direction(), side > 0 ? nubo::DirectionState::Left : nubo::DirectionState::Right);
    EXPECT_EQ(room.Props().GetBodyState(), nubo::BodyState::Super) << "a still shell hurts nobody";
    Away(room);
    const float x = snail->Position().x;
    room.Frames(30);
    EXPECT_NEAR(snail->Position().x - x, -side * 3 * 0.5f, 0.1f) << "three units a second, away";
    EXPECT_EQ(snail->SkeAnim()->Current(0).Name(), "shell-move");
  }
}

TEST(SnailShell, ASlidingShellBouncesOffWallsAtOnceIgnoresLedgesAndBoundsAndStaysAShell) {
  // A wall at each end, and a step down that a walking snail would turn at: the shell starts on it.
  std::vector<std::string> rows = Floor(30);
  for (int r = 4; r < 8; ++r) rows[r][3] = rows[r][26] = '#';
  for (int c = 8; c < 12; ++c) rows[7][static_cast<std::size_t>(c)] = '#';
  rows[6][10] = 'n';
  rows[7][5] = 'S';
  CreepRoom room(rows);
  SnailControl* snail = SnailOf(room);
  auto* mover = snail->GetObject().Find<nubo::MoveSentinel>();
  room.Frames(5);
  Stomp(room, *snail);
  Away(room);
  Settle(room, *snail);
  EXPECT_FALSE(mover->IsDelayTurning());
  EXPECT_FALSE(mover->IsEndWayTurning());
  snail->SnailProtectSetMove(*room.nubo);  // kicked away from the hero: to the right
  Away(room);
  int turns = 0, still = 0;
  nubo::DirectionState facing = snail->Direction();
  const float onStep = snail->Position().y;
  float lowest = 100, highest = 0;
  for (int i = 0; i < 600; ++i) {
    const float x = snail->Position().x;
    room.Frame();
    if (snail->Direction() != facing) ++turns, facing = snail->Direction();
    if (snail->Position().x == x) ++still;
    if (snail->Position().y < onStep - kTile / 2) lowest = std::min(lowest, snail->Position().x);
    highest = std::max(highest, snail->Position().x);
    const std::string playing = snail->SkeAnim()->Current(0).Name();
    ASSERT_TRUE(playing.rfind("shell-", 0) == 0) << playing << " at step " << i;
  }
  EXPECT_GE(turns, 3);  // the right wall, the step's side, the right wall again
  EXPECT_LE(still, turns) << "one still step at most at each wall";
  EXPECT_LT(snail->Position().y, onStep - kTile / 2) << "off the step";
  EXPECT_LT(lowest, 12 * kTile + 0.6f) << "back to the step's side";
  EXPECT_GT(highest, 26 * kTile - 0.6f) << "and the right one";
  EXPECT_FALSE(snail->IsDie());
}

TEST(SnailShell, ASlidingShellKnocksOutTheWalkerAheadAndPassesTheOneBehind) {
  std::vector<std::string> rows = Floor(36);
  rows[7][8] = 'l';  // behind the shell
  rows[7][12] = 'n';
  rows[7][22] = 'l';  // ahead of it
  rows[7][1] = 'S';
  CreepRoom room(rows);
  SnailControl* snail = SnailOf(room, 1);
  nubo::CreepControl* behind = room.creeps[0];
  nubo::CreepControl* ahead = room.creeps[2];
  room.Frames(2);
  Stomp(room, *snail);
  Away(room);
  Settle(room, *snail);
  // The walker behind has caught up with the shell by now: kick it to the right, into the other.
  snail->SnailProtectSetMove(*room.nubo);
  Away(room);
  for (int i = 0; i < 240 && !ahead->IsDie(); ++i) room.Frame();
  EXPECT_TRUE(ahead->IsDie());
  EXPECT_FALSE(behind->IsDie());
  EXPECT_EQ(room.Score(), 200) << "the walker's own score";
  EXPECT_FALSE(snail->IsDie());
}

TEST(SnailShell, AShellRunningIntoAnotherShellBringsItOutThenKnocksItOut) {
  std::vector<std::string> rows = Floor(36);
  rows[7][10] = 'n';
  rows[7][20] = 'n';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  SnailControl* kicked = SnailOf(room, 0);
  SnailControl* lying = SnailOf(room, 1);
  room.Frames(2);
  for (SnailControl* s : {kicked, lying}) {
    Stomp(room, *s);
    Away(room);
    Settle(room, *s);
  }
  kicked->SnailProtectSetMove(*room.nubo);
  Away(room);
  int steps = 0;
  for (; steps < 300 && lying->GetSnailState() == SnailState::Protect; ++steps) room.Frame();
  ASSERT_EQ(lying->GetSnailState(), SnailState::Normal) << "the hit brings it out at once";
  EXPECT_FALSE(lying->IsDie());
  room.Frames(2);
  EXPECT_TRUE(lying->IsDie()) << "then, a plain snail still touching, it is knocked out";
  EXPECT_EQ(room.Score(), 200);
  EXPECT_FALSE(kicked->IsDie());
}

TEST(SnailShell, ComesOutAfterLyingStillAndItsMoverIsAWalkersAgain) {
  std::vector<std::string> rows = Floor();
  rows[7][12] = 'n';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  SnailControl* snail = SnailOf(room);
  auto* mover = snail->GetObject().Find<nubo::MoveSentinel>();
  mover->SetIsEndWayTurning(false);  // whatever the designer had, the snail comes out with ledges on
  mover->SetIsDelayTurning(false);
  const bool bound = mover->IsBound();
  room.Frames(2);
  Stomp(room, *snail);
  Away(room);
  room.Frames(static_cast<int>(5 * 60) - 10);
  EXPECT_EQ(snail->GetSnailState(), SnailState::Protect);
  room.Frames(20);
  EXPECT_EQ(snail->GetSnailState(), SnailState::Normal) << "five seconds of lying still";
  Settle(room, *snail);
  EXPECT_TRUE(snail->IsEnableMove());
  EXPECT_TRUE(mover->IsDelayTurning());
  EXPECT_TRUE(mover->IsEndWayTurning());
  EXPECT_EQ(mover->IsBound(), bound);
  const float x = snail->Position().x;
  room.Frames(20);
  EXPECT_NE(snail->Position().x, x) << "walking again";
  EXPECT_EQ(snail->SkeAnim()->Current(0).Name(), "move");
}

/// What hits a shell, and what comes of it.
struct ShellHit {
  const char* name;
  bool sliding;
  int hit;  // 0 a bullet, 1 a mega touch, 2 a stomp, 3 another creep's attack
  bool dies;
  SnailState after;
};

class SnailShellHit : public ::testing::TestWithParam<ShellHit> {};

TEST_P(SnailShellHit, Resolves) {
  const ShellHit& c = GetParam();
  std::vector<std::string> rows = Floor(40);
  rows[7][20] = 'n';
  rows[7][1] = 'S';
  CreepRoom room(rows, false, AddTestClasses);
  SnailControl* snail = SnailOf(room);
  room.Frames(2);
  Stomp(room, *snail);
  Away(room);
  Settle(room, *snail);
  if (c.sliding) {
    snail->SnailProtectSetMove(*room.nubo);
    room.Frames(2);
  }
  switch (c.hit) {
    case 0:
      FireAt(room, *snail);
      for (int i = 0; i < 40 && !snail->IsDie(); ++i) room.Frame();
      break;
    case 1:
      room.Props().SetTime_Mega(5);
      Stomp(room, *snail);
      break;
    case 2:
      Stomp(room, *snail);
      EXPECT_GT(room.HeroBody().Velocity().y, kBounced);
      break;
    case 3:
      snail->OnEnemy_Attack(*snail, 100);
      break;
  }
  EXPECT_EQ(snail->IsDie(), c.dies);
  EXPECT_EQ(room.Score(), c.dies ? 200 : 0);
  EXPECT_EQ(snail->GetSnailState(), c.after);
  EXPECT_TRUE(room.nubo->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    InItsShell, SnailShellHit,
    ::testing::Values(ShellHit{"ABulletKillsAStillShell", false, 0, true, SnailState::Protect},
                      ShellHit{"ABulletKillsASlidingShell", true, 0, true, SnailState::Protect},
                      ShellHit{"MegaKillsAStillShell", false, 1, true, SnailState::Protect},
                      ShellHit{"MegaKillsASlidingShell", true, 1, true, SnailState::Protect},
                      ShellHit{"AStompStopsASlidingShell", true, 2, false, SnailState::Normal},
                      ShellHit{"AnAttackBringsAShellOut", false, 3, false, SnailState::Normal}),
    [](const ::testing::TestParamInfo<ShellHit>& p) { return std::string(p.param.name); });

TEST(SnailShell, ASlidingShellHurtsOnlyAHeroAheadOfIt) {
  for (bool ahead : {true, false}) {
    std::vector<std::string> rows = Floor(40);
    rows[7][20] = 'n';
    rows[7][1] = 'S';
    CreepRoom room(rows);
    SnailControl* snail = SnailOf(room);
    room.Frames(2);
    Stomp(room, *snail);
    Away(room);
    Settle(room, *snail);
    snail->SnailProtectSetMove(*room.nubo);  // to the right, the hero being on the left
    room.Frames(2);
    // Standing on the floor: in the shell's way, or right behind it as it leaves.
    room.PlaceHero({snail->Position().x + (ahead ? 1.2f : -0.5f), room.start.y});
    room.Frames(30);
    EXPECT_EQ(room.nubo->IsPlaying(), !ahead) << ahead;
  }
}

}  // namespace
}  // namespace enemy_testing
