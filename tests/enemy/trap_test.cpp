// The seven traps in a real room: what each does to the hero (small, mega or protected) and to a
// creep, then each kind's own cycle: the falling arrow and stone, the lava ball, the mine, the saws.

#include <cmath>

#include "creep_room.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/objects/traps/trap_drop_control.h"
#include "gameplay/objects/traps/trap_lava_ball_control.h"
#include "gameplay/objects/traps/trap_mine_control.h"
#include "gameplay/objects/traps/trap_saw_control.h"

namespace enemy_testing {
namespace {

/// A floor with one trap at `column` just above the ground, a ladybug far to the right and the hero
/// far to the left.
CreepRoom TrapRoom(char mark, int column = 10) {
  // The tests rely on this layout: the trap is placed[0] and the ladybug is ladybugs[0]. The
  // column must lie within the 30 of the floor and be neither 1 nor 26, whose marks are written
  // afterwards and would replace the trap.
  std::vector<std::string> rows = Floor(30);
  rows[7][static_cast<std::size_t>(column)] = mark;
  rows[7][26] = 'l';
  rows[7][1] = 'S';
  return CreepRoom(rows);
}

// Taken from the collider rather than the object's position, so a victim meets the trap's contact
// area even where that sits off the object's origin.
engine::Vec2 CentreOf(const engine::Collider& collider) { return collider.Bounds().Center(); }

// Name() uses these values as indices into its victims array, so the two must keep the same order.
enum class Victim { SmallHero, MegaHero, ProtectedHero, Creep };

struct TrapCase {
  char mark;
  Victim victim;
};

std::string Name(const ::testing::TestParamInfo<TrapCase>& p) {
  const char* victims[] = {"SmallHero", "MegaHero", "ProtectedHero", "Creep"};
  // Each mark's place in this string picks its entry in names: 'A' is at 3, so with Creep it gives
  // "ArrowCreep". A mark used in a case must be listed here, or the lookup runs past the end of
  // names.
  const char* kinds = "^xXAOV+";
  const char* names[] = {"Spikes", "Saw", "MovingSaw", "Arrow", "Stone", "LavaBall", "Mine"};
  return std::string(names[std::string_view(kinds).find(p.param.mark)]) +
         victims[static_cast<int>(p.param.victim)];
}

class TrapContact : public ::testing::TestWithParam<TrapCase> {};

TEST_P(TrapContact, HurtsTheHeroUnlessMegaOrProtectedAndKillsACreep) {
  const TrapCase& c = GetParam();
  CreepRoom room = TrapRoom(c.mark);
  engine::Object& trapObject = *room.placed[0];
  auto* trap = trapObject.Find<nubo::TrapControl>();
  const engine::Ref<engine::Object> trapAlive(&trapObject);
  room.Frames(2);
  // The lava ball's collider is off while it hides, so a victim placed now would meet nothing. The
  // wait is capped at three seconds.
  if (auto* lava = trapObject.Find<nubo::TrapLavaBallControl>()) {
    for (int i = 0; i < 180 && !lava->IsActive(); ++i) room.Frame();
    ASSERT_TRUE(lava->IsActive());
    room.Frames(10);  // well out of its volcano
  }
  // Five seconds of mega or protection far outlast the few frames up to the contact.
  if (c.victim == Victim::MegaHero) room.Props().SetTime_Mega(5);
  if (c.victim == Victim::ProtectedHero) room.Props().SetTime_Defend(5);
  // Read after the waits above, because a moving trap is no longer where it was placed.
  const engine::Vec2 at = CentreOf(*trap->Coll());
  nubo::LadybugControl* bug = room.ladybugs[0];
  if (c.victim == Victim::Creep)
    bug->GetObject().SetPosition(at);
  else
    room.PlaceHero({at.x, at.y - room.Props().Height() / 2});
  room.Frames(2);

  const bool heroHurt = c.victim == Victim::SmallHero;
  EXPECT_EQ(room.nubo->IsPlaying(), !heroHurt);
  EXPECT_EQ(bug->IsDie(), c.victim == Victim::Creep);
  EXPECT_EQ(room.Score(), c.victim == Victim::Creep ? 200 : 0);
  if (auto* mine = trapObject.Find<nubo::TrapMineControl>()) {
    EXPECT_TRUE(mine->IsExplosion()) << "a mega or protected hero still sets it off";
    room.Frames(60);
    EXPECT_FALSE(trapAlive) << "gone once its explosion is over";
  }
}

std::vector<TrapCase> EveryTrapAndVictim() {
  std::vector<TrapCase> cases;
  // The std::string matters: looping over the bare literal would also visit its closing null
  // character, a mark Name() cannot find.
  for (char mark : std::string("^xXAOV+"))
    for (Victim victim : {Victim::SmallHero, Victim::MegaHero, Victim::ProtectedHero, Victim::Creep})
      cases.push_back({mark, victim});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrapContact, ::testing::ValuesIn(EveryTrapAndVictim()), Name);

TEST(TrapSpikes, AProtectedHeroStandingInThemIsHurtOnTheFirstStepAfterHisProtectionEnds) {
  CreepRoom room = TrapRoom('^');
  // Being hurt shrinks the big hero and starts his protection, which is the state this test needs.
  room.Props().SetBodyState(nubo::BodyState::Super);
  const engine::Vec2 spikes = room.placed[0]->Position();
  room.PlaceHero({spikes.x, room.start.y});
  room.Frame();
  ASSERT_EQ(room.Props().GetBodyState(), nubo::BodyState::Mini);
  int frames = 0;
  // The counter grows only while he is still protected, since the second half of the condition is
  // skipped once protection ends. It therefore holds the number of protected frames.
  while (room.Props().IsDefend() && frames++ < 200) {
    ASSERT_TRUE(room.nubo->IsPlaying());
    room.Frame();
  }
  EXPECT_NEAR(frames, 60, 2) << "a second of protection";
  // He has not moved, so no new contact begins here: the spikes must also hurt someone who stays
  // in them.
  room.Frame();
  EXPECT_FALSE(room.nubo->IsPlaying());
}

/// A falling trap and its speed.
struct DropCase {
  char mark;
  engine::Vec2 velocity;  // units per second
};

class TrapDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(TrapDrop, HangsFliesLeavesTheRoomStaysAwayHarmlessAndHangsAgain) {
  const DropCase& c = GetParam();
  CreepRoom room = TrapRoom(c.mark);
  auto* drop = room.placed[0]->Find<nubo::TrapDropControl>();
  const engine::Vec2 home = drop->GetObject().Position();
  engine::TrailRenderer& trail = *drop->GetObject().FindInChildren<engine::TrailRenderer>();
  // The hang lasts 60 frames, so 58 must find the trap still in place and the 4 after them must
  // find it falling.
  room.Frames(58);
  EXPECT_EQ(drop->GetObject().Position(), home) << "hanging for a second";
  EXPECT_FALSE(trail.Emitting());
  room.Frames(4);
  const engine::Vec2 moving = drop->GetObject().Position();
  // Six frames are a tenth of a second, so the arrow at -6 units a second must drop 0.6 in them.
  room.Frames(6);
  EXPECT_NEAR(drop->GetObject().Position().x - moving.x, c.velocity.x * 0.1f, 1e-3f);
  EXPECT_NEAR(drop->GetObject().Position().y - moving.y, c.velocity.y * 0.1f, 1e-3f);
  EXPECT_TRUE(trail.Emitting());

  int frames = 0;
  while (drop->Coll()->Enabled() && frames++ < 120) room.Frame();
  EXPECT_LT(drop->GetObject().Position().y, 0) << "below the room";
  EXPECT_FALSE(drop->GetObject().FindInChildren<engine::SpriteRenderer>()->Enabled());
  EXPECT_FALSE(trail.Emitting());
  // Away for two seconds, its collider off: brought onto the hero, it does nothing.
  const engine::Vec2 away = drop->GetObject().Position();
  drop->GetObject().SetPosition(room.nubo->Position());
  room.Frames(2);
  EXPECT_TRUE(room.nubo->IsPlaying());
  drop->GetObject().SetPosition(away);
  // With the 2 frames on the hero this makes 118 of the 120 frames away; the 4 after it make 122,
  // so the trap must be back.
  room.Frames(116);
  EXPECT_FALSE(drop->Coll()->Enabled());
  room.Frames(4);
  EXPECT_TRUE(drop->Coll()->Enabled());
  EXPECT_EQ(drop->GetObject().Position(), home);
  // It came back at frame 120 and this is 122, so 2 / 60 of the new one-second hang is already
  // spent, leaving about 0.97.
  EXPECT_NEAR(drop->TimeDelayDrop(), 1 - 2.f / 60, 0.04f) << "and hangs again";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrapDrop, ::testing::Values(DropCase{'A', {0, -6}}, DropCase{'O', {0, -5}}),
                         [](const ::testing::TestParamInfo<DropCase>& p) {
                           return std::string(p.param.mark == 'A' ? "Arrow" : "Stone");
                         });

TEST(TrapLavaBall, WaitsHiddenBurstsLeapsTurnsHeadDownAndHidesAgainBelowItsPlace) {
  CreepRoom room = TrapRoom('V');
  engine::Object& ball = *room.placed[0];
  auto* lava = ball.Find<nubo::TrapLavaBallControl>();
  // The root object carries the motion, the collider and the control, while this child is the part
  // shown and hidden.
  engine::Object& body = *ball.FindPath("Ball");
  engine::ParticleSystem& burst = *ball.FindPath("Burst")->Find<engine::ParticleSystem>();
  const engine::Vec2 home = ball.Position();
  // Found under the room and not under the ball, so it does not travel with the leap.
  EXPECT_EQ(room.room->FindPath("Volcano")->Parent(), room.room) << "the volcano stays where it stands";
  EXPECT_FALSE(lava->IsActive());
  EXPECT_FALSE(body.ActiveSelf());
  EXPECT_TRUE(burst.IsPlaying()) << "a start delay under 1.3 s bursts at once";

  int frames = 0;
  while (!lava->IsActive() && frames++ < 120) room.Frame();
  EXPECT_NEAR(frames, 60, 2) << "startDelay";
  EXPECT_TRUE(body.ActiveSelf());
  EXPECT_TRUE(lava->Coll()->Enabled());
  float top = home.y;
  bool headDown = false;
  // The counter carries on from the wait above, so 400 caps both phases together.
  while (lava->IsActive() && frames++ < 400) {
    room.Frame();
    // On the frame the leap ends the ball is already back home with its scale reset, so the checks
    // below hold only while it is active.
    if (!lava->IsActive()) break;
    top = std::max(top, ball.Position().y);
    const float vy = ball.Find<engine::Rigidbody>()->Velocity().y;
    if (vy > 0) {
      EXPECT_GT(ball.LocalScale().y, 0) << "head up while rising";
    }
    headDown = headDown || ball.LocalScale().y < 0;
    EXPECT_FALSE(burst.IsEmitting());
  }
  EXPECT_TRUE(headDown);
  EXPECT_GT(top - home.y, 2.5f) << "7.5 units a second up";
  EXPECT_FALSE(lava->IsActive());
  EXPECT_FALSE(body.ActiveSelf());
  EXPECT_FALSE(lava->Coll()->Enabled());
  EXPECT_EQ(ball.Position(), home);
  EXPECT_GT(ball.LocalScale().y, 0);
  // The next burst comes 1.3 s before the next leap, two seconds on.
  room.Frames(40);
  EXPECT_FALSE(burst.IsEmitting());
  room.Frames(6);
  EXPECT_TRUE(burst.IsEmitting());
  room.Frames(80);
  EXPECT_TRUE(lava->IsActive());
}

TEST(TrapMine, BobsATileUpAndDownWaitingAtEachEnd) {
  CreepRoom room = TrapRoom('+');
  auto* mine = room.placed[0]->Find<nubo::TrapMineControl>();
  const engine::Vec2 start = mine->GetObject().Position();
  EXPECT_NEAR(mine->EndPoint().y - start.y, kTile, 1e-5f);
  room.Frames(34);
  EXPECT_EQ(mine->GetObject().Position(), start) << "waiting at its first arrival";
  float top = start.y;
  // Two seconds are enough to reach the upper end, and the highest point seen must equal it
  // exactly, so the mine neither stops short nor overshoots.
  for (int i = 0; i < 120; ++i) {
    room.Frame();
    top = std::max(top, mine->GetObject().Position().y);
  }
  EXPECT_FLOAT_EQ(top, mine->EndPoint().y);
  // Exact equality with the start works because the mine is resting at its lower end at this
  // moment, not passing through it.
  room.Frames(90);
  EXPECT_EQ(mine->GetObject().Position(), start) << "and back down";
}

TEST(TrapMine, TwoContactsInOneStepExplodeItOnce) {
  CreepRoom room = TrapRoom('+');
  engine::Object& mine = *room.placed[0];
  const engine::Ref<engine::Object> alive(&mine);
  nubo::LadybugControl* bug = room.ladybugs[0];
  const engine::Vec2 at = mine.Position();
  bug->GetObject().SetPosition(at);
  // Both victims are put on the mine before a single frame runs, so their contacts fall in the
  // same step.
  room.PlaceHero({at.x, at.y - room.Props().Height() / 2});
  room.Frame();
  // The creep's contact came first: it dies, and the hero in the same step is spared.
  EXPECT_TRUE(bug->IsDie());
  EXPECT_TRUE(room.nubo->IsPlaying());
  // The collider goes off with the first contact while the object stays for its explosion, so
  // nothing can touch the mine during that second.
  EXPECT_FALSE(mine.Find<engine::Collider>()->Enabled());
  room.Frames(60);
  EXPECT_FALSE(alive);
  EXPECT_EQ(room.Score(), 200);
}

TEST(TrapSaw, SpinsAtItsSpeed) {
  CreepRoom room = TrapRoom('x');
  engine::Object& blade = *room.placed[0]->FindPath("Blade");
  const float before = blade.LocalRotation();
  room.Frames(6);
  // One full turn a second, clockwise: a tenth of a second gives -36 degrees, small enough that
  // the angle cannot wrap round between the two readings.
  EXPECT_NEAR(blade.LocalRotation() - before, -360 * 0.1f, 1e-3f);
}

TEST(TrapSawMove, WaitsItsDelayThenPatrolsAndTurnsAtAWall) {
  std::vector<std::string> rows = Floor(30);
  rows[7][10] = 'X';
  // The wall stands six tiles to the right of the saw, on its own row, so its patrol must end
  // there.
  rows[7][16] = '#';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  auto* saw = room.placed[0]->Find<nubo::TrapSawMoveControl>();
  const float home = saw->GetObject().Position().x;
  // Half a second is 30 frames: at 28 the saw must not have moved, and by 60 it has had about half
  // a second to travel.
  room.Frames(28);
  EXPECT_FLOAT_EQ(saw->GetObject().Position().x, home) << "half a second before it moves";
  room.Frames(32);
  EXPECT_GT(saw->GetObject().Position().x, home + 0.5f);
  EXPECT_EQ(saw->Direction(), nubo::DirectionState::Right);
  int frames = 0;
  while (saw->Direction() == nubo::DirectionState::Right && frames++ < 300) room.Frame();
  EXPECT_EQ(saw->Direction(), nubo::DirectionState::Left);
  // The turn also mirrors the saw through a negative x scale.
  EXPECT_LT(saw->GetObject().LocalScale().x, 0);
  // Columns count from x = 0, so the wall's near face is at 16 * kTile; the 0.02 leaves room for a
  // slight overlap at contact.
  EXPECT_LT(saw->GetObject().Position().x + 0.27f, 16 * kTile + 0.02f) << "at the wall, not in it";
  const float turned = saw->GetObject().Position().x;
  // A second more shows that it really travels back and does not stay pressed to the wall,
  // flipping its direction.
  room.Frames(60);
  EXPECT_LT(saw->GetObject().Position().x, turned - 0.5f);
}

}  // namespace
}  // namespace enemy_testing
