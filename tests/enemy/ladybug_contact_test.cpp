// The ladybug against the hero in a real room: what a stomp, a side touch and a mega touch do to
// the ladybug, the hero and the score, one physics step after the hero arrives.

#include "creep_room.h"
#include "creep_touch.h"

namespace enemy_testing {
namespace {

using nubo::BodyState;

/// One ladybug in the middle of the floor, the hero far to the left.
CreepRoom LadybugRoom() {
  std::vector<std::string> rows = Floor();
  // Row first, then column. The two marks stand eleven columns apart, so the hero is nowhere near
  // the ladybug while a test lets the room run its first five frames.
  rows[7][12] = 'l';
  rows[7][1] = 'S';
  return CreepRoom(rows);
}

TEST(LadybugStomp, SquashesItScoresOnceBouncesTheHeroAndItFallsAway) {
  CreepRoom room = LadybugRoom();
  nubo::LadybugControl* bug = room.ladybugs[0];
  // The reference tells whether the object still exists: it turns false once the ladybug is gone,
  // after which the raw pointer must not be used.
  const engine::Ref<nubo::LadybugControl> alive(bug);
  room.Frames(5);
  // The feet start just above the trigger and must cross its top within the step. At a sixtieth of
  // a second, a fall of 6 units a second covers 0.1 units, twice the gap of 0.05.
  room.Arrive({bug->Position().x, room.TriggerTop(*bug) + 0.05f}, {0, -6});

  ASSERT_TRUE(bug->IsDie());
  EXPECT_EQ(room.Score(), 200);
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_GT(room.HeroBody().Velocity().y, kBounced);
  // With its collider off, nothing holds the body up, which is what lets it drop through the floor
  // further down.
  EXPECT_FALSE(bug->BodyCollider()->Enabled());
  EXPECT_EQ(bug->SkeAnim()->Current(0).Name(), "die");

  // The die animation plays at one and a half times its speed before the fall begins.
  const float lying = bug->GetObject().Position().y;
  // Faster playback shortens the time, hence the division. An animation of 0.71 s at a speed of
  // 1.5 lasts 0.473 s, or 28 whole frames; two are held back below so that the height is read just
  // before the fall.
  const float dieTime = bug->SkeAnim()->AnimationLength("die") / nubo::LadybugControl::kDieSpeed;
  room.Frames(static_cast<int>(dieTime * 60) - 2);
  EXPECT_NEAR(bug->GetObject().Position().y, lying, 1e-3f);
  // About two of these frames finish the animation and the rest are falling. With the 25 that
  // follow, the fall has lasted some 63 frames, just over a second, so the object is still there
  // at the first look and gone at the second.
  room.Frames(40);
  ASSERT_TRUE(alive);
  EXPECT_LT(bug->GetObject().Position().y, lying - kTile) << "falls through the floor";
  room.Frames(25);
  EXPECT_FALSE(alive) << "gone a second after the fall began";
  EXPECT_EQ(room.Score(), 200);
  EXPECT_TRUE(room.nubo->IsPlaying());
}

/// Where the hero meets the ladybug and how, and what comes of it.
struct Contact {
  // Used as the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  float feetAboveTop;  // the hero's feet above the trigger's top (negative: overlapping it)
  float velocityY;     // units per second as he arrives
  // The defaults from here on describe a small hero without powers whom the contact leaves
  // unharmed, so a row names only what differs. Designated initializers must follow the order of
  // declaration, so moving a field means reordering the rows too.
  bool mega = false;
  bool disableJumpAttack = false;
  // Makes the hero big and then small again just before he arrives, whatever the body field says.
  bool shrinking = false;
  BodyState body = BodyState::Mini;
  // What comes of it
  bool bugDies = false;
  bool heroPlays = true;
  bool bounces = false;
  BodyState bodyAfter = BodyState::Mini;
};

class LadybugContact : public ::testing::TestWithParam<Contact> {};

TEST_P(LadybugContact, Resolves) {
  const Contact& c = GetParam();
  CreepRoom room = LadybugRoom();
  nubo::LadybugControl* bug = room.ladybugs[0];
  room.Frames(5);
  // Set on the living trigger after the room has run, so the flag is in place before the contact
  // is resolved.
  room.TriggerOf(*bug).SetDisableJumpAttack(c.disableJumpAttack);
  if (c.body == BodyState::Super || c.shrinking) {
    room.Props().Set_BodyState(BodyState::Super);
    // Growing takes time, and a contact during a change of body has a row of its own. The loop
    // therefore waits until the change is over, giving up after 120 frames if it never ends.
    for (int i = 0; i < 120 && room.Props().ChangeBodyTime(); ++i) room.Frame();
  }
  // No frame runs between this and the arrival, so the change back to small is still under way
  // when the two meet.
  if (c.shrinking) room.Props().Set_BodyState(BodyState::Mini);
  if (c.mega) room.Props().SetTime_Mega(5);
  room.Arrive({bug->Position().x, room.TriggerTop(*bug) + c.feetAboveTop}, {0, c.velocityY});

  EXPECT_EQ(bug->IsDie(), c.bugDies);
  EXPECT_EQ(room.Score(), c.bugDies ? 200 : 0);
  EXPECT_EQ(room.nubo->IsPlaying(), c.heroPlays);
  // A hero who is out has no bounce worth comparing. For one who plays on, the threshold has to
  // lie above what is left of a rise of 4 units a second, or the rows that arrive rising would
  // pass for bounces.
  if (c.heroPlays) {
    EXPECT_EQ(room.HeroBody().Velocity().y > kBounced, c.bounces);
  }
  EXPECT_EQ(room.Props().GetBodyState(), c.bodyAfter);
}

// Three rows share the plain stomp's height and speed and change one condition each: the trigger's
// flag, mega or shrinking. The side touch at -0.7 shows that falling alone does not make a stomp;
// the height of the feet counts as well.
INSTANTIATE_TEST_SUITE_P(FromEverySide, LadybugContact,
                         ::testing::Values(Contact{.name = "FallingOntoItStomps",
                                                   .feetAboveTop = 0.05f,
                                                   .velocityY = -6,
                                                   .bugDies = true,
                                                   .bounces = true},
                                           Contact{.name = "RisingIntoItFromAboveHurts",
                                                   .feetAboveTop = -0.15f,
                                                   .velocityY = 4,
                                                   .heroPlays = false},
                                           Contact{.name = "FallingWithFeetBelowItIsASideTouch",
                                                   .feetAboveTop = -0.7f,
                                                   .velocityY = -1,
                                                   .heroPlays = false},
                                           Contact{.name = "NoStompWhereTheTriggerForbidsIt",
                                                   .feetAboveTop = 0.05f,
                                                   .velocityY = -6,
                                                   .disableJumpAttack = true,
                                                   .heroPlays = false},
                                           Contact{.name = "MegaKillsFromBelowWithoutABounce",
                                                   .feetAboveTop = -0.15f,
                                                   .velocityY = 4,
                                                   .mega = true,
                                                   .bugDies = true},
                                           Contact{.name = "MegaLandingKillsWithoutABounce",
                                                   .feetAboveTop = 0.05f,
                                                   .velocityY = -6,
                                                   .mega = true,
                                                   .bugDies = true},
                                           Contact{.name = "AShrinkingHeroNeitherStompsNorIsHurt",
                                                   .feetAboveTop = 0.05f,
                                                   .velocityY = -6,
                                                   .shrinking = true},
                                           Contact{.name = "ABigHeroTouchedShrinks",
                                                   .feetAboveTop = -0.15f,
                                                   .velocityY = 4,
                                                   .body = BodyState::Super,
                                                   .bodyAfter = BodyState::Mini}),
                         [](const ::testing::TestParamInfo<Contact>& p) {
                           return std::string(p.param.name);
                         });

TEST(LadybugSideTouch, HurtsABigHeroOnceAndHisProtectionAbsorbsTheRest) {
  CreepRoom room = LadybugRoom();
  nubo::LadybugControl* bug = room.ladybugs[0];
  room.Props().SetBodyState(BodyState::Super);
  // The ladybug walks left into a hero standing on the floor in its way.
  room.PlaceHero({bug->Position().x - 1.2f, room.start.y});
  // The counter only advances while the hero is still big. If the ladybug never reaches him, the
  // loop ends after 120 frames and the assertion below reports it.
  int frames = 0;
  while (room.Props().GetBodyState() == BodyState::Super && frames++ < 120) room.Frame();
  ASSERT_EQ(room.Props().GetBodyState(), BodyState::Mini) << "the ladybug reached the hero";
  EXPECT_TRUE(room.Props().IsDefend());
  // Half a second of further contact. The hero is small by now, so a second hurt would put him
  // out, and only his protection keeps him playing.
  room.Frames(30);  // still touching, every step
  EXPECT_TRUE(room.nubo->IsPlaying());
  // Hurting the hero costs the ladybug nothing and earns no score.
  EXPECT_FALSE(bug->IsDie());
  EXPECT_EQ(room.Score(), 0);
}

}  // namespace
}  // namespace enemy_testing
