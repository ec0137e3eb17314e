// The creeps that hide and come out, in a real room: what the hero's feet, his side, a mega touch, a
// kunai and a bumped box do to each of them out of hiding and hidden; then their cycles and the
// plaice's leap.

#include "creep_touch.h"
#include "enemy/burrower/burrower_control.h"
#include "enemy/carnivorous_flower/carnivorous_flower_control.h"
#include "enemy/plaice/plaice_control.h"
#include "popup_phase.h"

namespace enemy_testing {
namespace {

using nubo::BurrowerControl;
using nubo::CarnivorousFlowerControl;
using nubo::PlaiceControl;
using nubo::PopupCreep;

// One row of the table: which creep, the phase it must be in, how it is touched, and the outcome.
// The rows are filled in by position, so the order of the fields matters; swapping two of the
// flags would still compile and quietly change what a row expects.
struct PopupHitCase {
  const char* name;
  // The letter that stands for the creep's kind when the room is built.
  char mark;
  Phase phase;
  Touch touch;
  // What comes of it
  bool dies = false;
  bool heroPlays = true;
  bool bounces = false;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
  // instead of the bytes of the struct.
  friend void PrintTo(const PopupHitCase& hit, std::ostream* out) { *out << hit.name; }
};

class PopupHit : public ::testing::TestWithParam<PopupHitCase> {};

TEST_P(PopupHit, Resolves) {
  const PopupHitCase& h = GetParam();
  // The second argument has to be chosen while the room is being built, before any touch: "kunai"
  // for the rows that throw one, "heart" for the others.
  CreepRoom room = OneCreepRoom(h.mark, h.touch == Touch::Kunai ? "kunai" : "heart");
  // Stops the test before the first creep is indexed, should the room hold none. The cast below
  // throws if the creep is not one of the kinds that hide.
  ASSERT_EQ(room.creeps.size(), 1u);
  auto& creep = dynamic_cast<PopupCreep&>(*room.creeps[0]);
  // A touch in the wrong phase would check another row's rule, so the test ends here if the phase
  // never comes.
  ASSERT_TRUE(Reach(room, creep, h.phase));
  // The height for the feet is worked out from the creep as it stands in this phase, before the
  // touch moves anything.
  Apply(room, creep, h.touch, SideFeet(creep, h.phase));
  ExpectOutcome(room, creep, h.touch, h.dies, h.heroPlays, h.bounces);
}

// The rows marked Hidden all end in false, true, false: the creep lives, the hero plays on and
// nothing bounces. For the plaice the same side touch has opposite results when rising and when
// dropping, which is why the phase is part of a row.
INSTANTIATE_TEST_SUITE_P(
    OutOrHidden, PopupHit,
    // name, kind, phase, touch; then whether the creep dies, the hero still plays, the hero bounces
    ::testing::Values(
        // The flower bites a hero that lands on it; only mega and bullets kill it, a box never.
        PopupHitCase{"FlowerOutBitesAStomp", 'Y', Phase::Out, Touch::Stomp, false, false, false},
        PopupHitCase{"FlowerOutBitesASideTouch", 'Y', Phase::Out, Touch::Side, false, false, false},
        PopupHitCase{"FlowerOutDiesToMega", 'Y', Phase::Out, Touch::Mega, true, true, false},
        PopupHitCase{"FlowerOutDiesToAKunai", 'Y', Phase::Out, Touch::Kunai, true, true, false},
        PopupHitCase{"FlowerOutShrugsOffABox", 'Y', Phase::Out, Touch::Box, false, true, false},
        PopupHitCase{"FlowerHiddenIgnoresAStomp", 'Y', Phase::Hidden, Touch::Stomp, false, true, false},
        PopupHitCase{"FlowerHiddenIgnoresMega", 'Y', Phase::Hidden, Touch::Mega, false, true, false},
        PopupHitCase{"FlowerHiddenIgnoresAKunai", 'Y', Phase::Hidden, Touch::Kunai, false, true, false},
        PopupHitCase{"HangingFlowerOutBitesASideTouch", 'y', Phase::Out, Touch::Side, false, false, false},
        PopupHitCase{"HangingFlowerOutDiesToMega", 'y', Phase::Out, Touch::Mega, true, true, false},
        // The burrower is a plain creep while out, and nothing at all while hidden.
        PopupHitCase{"BurrowerOutIsStomped", 'U', Phase::Out, Touch::Stomp, true, true, true},
        PopupHitCase{"BurrowerOutBitesASideTouch", 'U', Phase::Out, Touch::Side, false, false, false},
        PopupHitCase{"BurrowerOutDiesToMega", 'U', Phase::Out, Touch::Mega, true, true, false},
        PopupHitCase{"BurrowerOutDiesToAKunai", 'U', Phase::Out, Touch::Kunai, true, true, false},
        PopupHitCase{"BurrowerOutDiesToABox", 'U', Phase::Out, Touch::Box, true, true, false},
        PopupHitCase{"BurrowerHiddenIgnoresAStomp", 'U', Phase::Hidden, Touch::Stomp, false, true, false},
        PopupHitCase{"BurrowerHiddenIgnoresASideTouch", 'U', Phase::Hidden, Touch::Side, false, true, false},
        PopupHitCase{"BurrowerHiddenIgnoresAKunai", 'U', Phase::Hidden, Touch::Kunai, false, true, false},
        PopupHitCase{"BurrowerHiddenIgnoresABox", 'U', Phase::Hidden, Touch::Box, false, true, false},
        // The plaice rising into a hero level with it is stomped; dropping, it bites.
        PopupHitCase{"PlaiceRisingIntoAHeroDies", 'J', Phase::Rising, Touch::Side, true, true, true},
        PopupHitCase{"PlaiceDroppingOntoAHeroBites", 'J', Phase::Dropping, Touch::Side, false, false, false},
        PopupHitCase{"PlaiceDroppingIsStomped", 'J', Phase::Dropping, Touch::Stomp, true, true, true},
        PopupHitCase{"PlaiceFlyingDiesToMega", 'J', Phase::Dropping, Touch::Mega, true, true, false},
        PopupHitCase{"PlaiceHiddenIgnoresABox", 'J', Phase::Hidden, Touch::Box, false, true, false}),
    [](const ::testing::TestParamInfo<PopupHitCase>& p) { return std::string(p.param.name); });

TEST(FlowerCycle, RisesStaysOutSinksAndStaysHiddenForItsTimes) {
  CreepRoom room = OneCreepRoom('Y');
  auto* flower = room.First<CarnivorousFlowerControl>();
  ASSERT_TRUE(flower);
  const engine::Vec2 home = flower->StartPosition();
  EXPECT_NEAR(flower->TagetPosition().y - home.y, 1.35f, 1e-4f);
  // The first leg is timed from the frame in which the flower comes out. Each later leg starts
  // where the one before it ended, so the order of the counts below cannot be changed.
  ASSERT_TRUE(RunUntil(room, [&] { return flower->IsOut(); }));
  int frames = 0;
  // Runs frames until the condition holds and returns how many it took. The condition is tested
  // before the first frame, so one that already holds gives 0. One that never comes true gives
  // 900, far from any expected count, so the check fails instead of hanging.
  auto count = [&](const std::function<bool()>& until) {
    frames = 0;
    while (!until() && frames < 900) {
      room.Frame();
      ++frames;
    }
    return frames;
  };
  // Out at 1.6 units a second over 1.35 units, then 2 seconds still, back, 2.5 seconds hidden.
  EXPECT_NEAR(count([&] { return flower->GetObject().Position() == flower->TagetPosition(); }), 51, 2);
  // The flower still counts as moving up while it stands at the top, so this leg measures the rest
  // there: 2 seconds at 60 frames are 120. The legs on either side are the travel, 1.35 / 1.6 =
  // 0.84 seconds, or 51 frames.
  EXPECT_NEAR(count([&] { return !flower->IsMoveUp(); }), 120, 2);
  EXPECT_NEAR(count([&] { return !flower->IsOut(); }), 51, 2);
  // Being no longer out has to coincide with being back home, not merely on the way there.
  EXPECT_NEAR(flower->GetObject().Position().y, home.y, 1e-4f);
  EXPECT_NEAR(count([&] { return flower->IsOut(); }), 150, 2);
}

TEST(FlowerDeath, ADeadFlowerSinksHomeThreeTimesAsFastAndGoes) {
  CreepRoom room = OneCreepRoom('Y');
  auto* flower = room.First<CarnivorousFlowerControl>();
  const engine::Ref<CarnivorousFlowerControl> alive(flower);
  ASSERT_TRUE(Reach(room, *flower, Phase::Out));
  // Killed directly, without a touch, so that only the sinking is watched. The score is due at
  // once, before the flower has moved.
  flower->SetDie();
  EXPECT_EQ(room.Score(), 200);
  // At 4.8 units a second a frame covers 0.08 units, so 12 frames sink it 0.96, past the 0.7
  // checked below but short of home. The 8 frames after that make 20, more than the 17 it needs.
  room.Frames(12);  // 1.35 units at 4.8 a second take 17 frames
  ASSERT_TRUE(alive);
  EXPECT_LT(flower->GetObject().Position().y, flower->TagetPosition().y - 0.7f);
  room.Frames(8);
  EXPECT_FALSE(alive);
}

TEST(HangingFlower, ComesDownOutOfTheCeilingAndGoesBackUp) {
  CreepRoom room = OneCreepRoom('y');
  auto* flower = room.First<CarnivorousFlowerControl>();
  // The sign is the whole difference from the flower on the floor: this one's target lies below
  // its start.
  EXPECT_NEAR(flower->TagetPosition().y - flower->StartPosition().y, -1.35f, 1e-4f);
  ASSERT_TRUE(Reach(room, *flower, Phase::Out));
  ASSERT_TRUE(RunUntil(room, [&] { return !flower->IsOut(); }));
  EXPECT_NEAR(flower->GetObject().Position().y, flower->StartPosition().y, 1e-4f);
}

TEST(BurrowerCycle, WarnsPopsUpGoesDownAndIsHarmfulFromTheWarningUntilItIsDown) {
  CreepRoom room = OneCreepRoom('U');
  auto* burrower = room.First<BurrowerControl>();
  engine::Skeleton* skin = burrower->SkeAnim();
  room.Frames(20);
  EXPECT_FALSE(burrower->IsOut()) << "still in its start wait";
  ASSERT_TRUE(RunUntil(
      room, [&] { return burrower->IsOut(); }, 60));
  EXPECT_EQ(skin->Current(0).Name(), "warning");
  // The checks close in on the change from both sides: at 118 frames the warning still plays, and
  // 4 frames later, past the 120 that make two seconds, it has given way.
  room.Frames(118);
  EXPECT_EQ(skin->Current(0).Name(), "warning");
  room.Frames(4);
  EXPECT_EQ(skin->Current(0).Name(), "up") << "two seconds after the warning began";
  // Half a second is enough for the rising animation to finish and hand over to the idle one.
  room.Frames(30);
  EXPECT_EQ(skin->Current(0).Name(), "idle");
  // Four seconds from the warning it goes down, and is harmless only once down has played.
  ASSERT_TRUE(RunUntil(
      room, [&] { return skin->Current(0).Name() == "down"; }, 120));
  // Going down does not make it harmless yet; a touch during this animation still counts.
  EXPECT_TRUE(burrower->IsOut());
  ASSERT_TRUE(RunUntil(
      room, [&] { return !burrower->IsOut(); }, 30));
  EXPECT_EQ(skin->Current(0).Name(), "stay-down");
  // Its 2.5 hidden seconds count from the start of the down animation, 0.3 seconds long.
  const auto out = [&] { return burrower->IsOut(); };
  // 2.5 seconds less the 0.3 already spent going down leave 2.2, or 132 frames. It must still be
  // hidden after 128 and be out within the next 8.
  EXPECT_FALSE(RunUntil(room, out, 128));
  EXPECT_TRUE(RunUntil(room, out, 8));
}

TEST(BurrowerDeath, KilledDuringItsWarningItScoresAndDiesWhereItIs) {
  CreepRoom room = OneCreepRoom('U');
  auto* burrower = room.First<BurrowerControl>();
  const engine::Ref<BurrowerControl> alive(burrower);
  ASSERT_TRUE(RunUntil(room, [&] { return burrower->IsOut(); }));
  // Ten frames in, the two-second warning is still playing, so the burrower is hit before it has
  // popped up.
  room.Frames(10);
  const engine::Vec2 at = burrower->GetObject().Position();
  burrower->OnBox_Attack();
  EXPECT_TRUE(burrower->IsDie());
  // Death ends its being out at once, although the body stays to play its animation.
  EXPECT_FALSE(burrower->IsOut());
  EXPECT_EQ(room.Score(), 200);
  EXPECT_EQ(burrower->SkeAnim()->Current(0).Name(), "die");
  // The object outlasts its death animation by one second. With an animation of 0.5 s that makes
  // 90 frames: it is still there at 87 and gone by 93.
  const int dying = static_cast<int>((burrower->SkeAnim()->AnimationLength("die") + 1) * 60);
  room.Frames(dying - 3);
  ASSERT_TRUE(alive);
  EXPECT_EQ(burrower->GetObject().Position(), at) << "the body does not fall";
  room.Frames(6);
  EXPECT_FALSE(alive);
}

TEST(PlaiceLeap, WaitsHiddenLeapsToARandomSideDropsBackAndHidesWhereItWaited) {
  CreepRoom room = OneCreepRoom('J');
  auto* plaice = room.First<PlaiceControl>();
  engine::Object& skin = plaice->SkeAnim()->GetObject();
  // One frame runs before home is read, as this is the position that each leap is compared with.
  room.Frame();
  const engine::Vec2 home = plaice->DefaultPosition();
  int left = 0, right = 0;
  // Repeated so that both directions get a chance to turn up, and so that a plaice drifting a
  // little with each leap would be noticed.
  for (int leap = 0; leap < 8; ++leap) {
    EXPECT_FALSE(skin.ActiveSelf());
    EXPECT_GE(plaice->TimeDelayFly(), 0.f);
    // The longest wait, 3 seconds or 180 frames, fits within the limit of 200 given to the next
    // step.
    EXPECT_LE(plaice->TimeDelayFly(), 3.f);
    ASSERT_TRUE(RunUntil(
        room, [&] { return plaice->IsOut(); }, 200));
    EXPECT_TRUE(skin.ActiveSelf());
    EXPECT_EQ(plaice->SkeAnim()->Current(0).Name(), "fly-up");
    ASSERT_TRUE(RunUntil(
        room, [&] { return !plaice->IsFlyUp(); }, 120));
    EXPECT_GT(plaice->GetObject().Position().y, home.y + 1.5f) << "a leap of about two units";
    EXPECT_EQ(plaice->SkeAnim()->Current(0).Name(), "fly-drop");
    (plaice->Direction() == nubo::DirectionState::Left ? left : right)++;
    // Taken at the top of the leap, where the plaice is away from home to one side. Once it has
    // dropped back the offset is zero and says nothing about the direction.
    const float side = plaice->GetObject().Position().x - home.x;
    EXPECT_EQ(side < 0, plaice->Direction() == nubo::DirectionState::Left);
    ASSERT_TRUE(RunUntil(
        room, [&] { return !plaice->IsOut(); }, 120));
    // An exact comparison: it has to be put back on the very spot, not just near it, before the
    // next round begins.
    EXPECT_EQ(plaice->GetObject().Position(), home);
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  EXPECT_FALSE(plaice->IsDie());
  EXPECT_EQ(room.Score(), 0);
}

TEST(PlaiceLeap, KeepsLeapingBeforeTheCameraComesNear) {
  std::vector<std::string> rows = Floor(60);
  // Column 55 against the hero's column 1 keeps the plaice far from where he starts, so it has not
  // been made active.
  rows[7][55] = 'J';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  auto* plaice = room.First<PlaiceControl>();
  EXPECT_FALSE(plaice->IsActive());
  // The leap has to come while the creep is still inactive, so activity is checked on both sides
  // of the wait.
  EXPECT_TRUE(RunUntil(
      room, [&] { return plaice->IsOut(); }, 200));
  EXPECT_FALSE(plaice->IsActive());
}

}  // namespace
}  // namespace enemy_testing
