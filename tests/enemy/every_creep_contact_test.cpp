// Every shipped creep in one table: what a stomp, a side touch, a mega touch, a kunai from the hero's
// gun and the shipped spikes do to it, to the hero and to the score, each kind made ready first as
// it must be for the blow to count (out of hiding, fully shown, cold, turned away).

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <tuple>

#include "creep_touch.h"
#include "enemy/fire_root/fire_root_control.h"
#include "enemy/ghost/ghost_control.h"
#include "enemy/popup_creep.h"
#include "gameplay/objects/traps/trap_control.h"
#include "popup_phase.h"

namespace enemy_testing {
namespace {

/// The blows of the table, in the order of a row's outcomes.
enum class Blow { Stomp, Side, Mega, Kunai, Trap };
constexpr std::array kBlows{Blow::Stomp, Blow::Side, Blow::Mega, Blow::Kunai, Blow::Trap};
const char* Name(Blow blow) {
  constexpr const char* kNames[] = {"Stomp", "Side", "Mega", "Kunai", "Trap"};
  return kNames[static_cast<int>(blow)];
}
void PrintTo(Blow blow, std::ostream* out) { *out << Name(blow); }

/// What a blow leaves of the hero: he plays on, he plays on bouncing off the creep, or he was hurt
/// (the small hero of these rooms is caught).
enum class Hero { Plays, Bounces, Hurt };

/// What one blow does.
struct Outcome {
  bool dies;
  Hero hero;
};

constexpr Outcome kDies{true, Hero::Plays};
constexpr Outcome kSquashed{true, Hero::Bounces};
constexpr Outcome kHurts{false, Hero::Hurt};
constexpr Outcome kHurtsAndDies{true, Hero::Hurt};
constexpr Outcome kShelled{false, Hero::Bounces};
constexpr Outcome kStoodOn{false, Hero::Plays};

constexpr int kSettle = 5;         // frames for a creep to wake and stand
constexpr char kSpikesMark = '^';  // the shipped spikes, at the far end of the floor
constexpr std::size_t kSpikesColumn = 23;

/// Brings the creep to where every blow counts; false when it never got there.
using Ready = bool (*)(CreepRoom&, nubo::CreepControl&);
/// Where a touch puts the hero's feet; none: where that touch puts them for any creep.
using Feet = std::optional<engine::Vec2> (*)(CreepRoom&, nubo::CreepControl&);

bool Awake(CreepRoom& room, nubo::CreepControl&) {
  room.Frames(kSettle);
  return true;
}
/// Facing away from the hero, so that the cat does not spring at him before the blow.
bool TurnedAway(CreepRoom& room, nubo::CreepControl& creep) {
  room.Frames(kSettle);
  creep.SetDirection(nubo::DirectionState::Right);
  return true;
}
bool Cold(CreepRoom& room, nubo::CreepControl& creep) {
  room.Frames(kSettle);
  auto& root = dynamic_cast<nubo::FireRootControl&>(creep);
  return RunUntil(room, [&] { return !root.IsFire(); });
}
bool FullyShown(CreepRoom& room, nubo::CreepControl& creep) {
  auto& ghost = dynamic_cast<nubo::GhostControl&>(creep);
  return RunUntil(room, [&] {
    return ghost.GetGhostState() == nubo::GhostControl::GhostState::Show &&
           ghost.GetEnemyTrigger()->Enabled();
  });
}
bool Out(CreepRoom& room, nubo::CreepControl& creep) {
  return Reach(room, dynamic_cast<nubo::PopupCreep&>(creep), Phase::Out);
}
bool Dropping(CreepRoom& room, nubo::CreepControl& creep) {
  return Reach(room, dynamic_cast<nubo::PopupCreep&>(creep), Phase::Dropping);
}

/// Under a plaice dropping from its leap: it falls onto the hero.
std::optional<engine::Vec2> BelowTheLeap(CreepRoom&, nubo::CreepControl& creep) {
  return SideFeet(dynamic_cast<nubo::PopupCreep&>(creep), Phase::Dropping);
}
/// Standing on the floor just into the right side of a turret's trigger.
std::optional<engine::Vec2> BesideIt(CreepRoom& room, nubo::CreepControl& creep) {
  const float halfWidth = room.nubo->GetObject().Find<engine::BoxCollider>()->Size().x / 2;
  return engine::Vec2{room.TriggerOf(creep).Collid2D()->Bounds().XMax() + halfWidth - 0.04f, room.start.y};
}

/// Just above the top of a turret: its solid body or its trigger, whichever is higher.
std::optional<engine::Vec2> OnTop(CreepRoom& room, nubo::CreepControl& creep) {
  const engine::Collider* body = creep.BodyCollider();
  const float trigger = room.TriggerTop(creep);
  const float top = body ? std::max(trigger, body->Bounds().YMax()) : trigger;
  return engine::Vec2{creep.Position().x, top + 0.05f};
}

/// One kind: its mark, how it is made ready, where a touch meets it, and what each blow does.
struct Kind {
  const char* name;
  char mark;
  Ready ready;
  Feet side;
  Feet top;                                     // where a stomp lands; none: just above its trigger
  std::array<Outcome, kBlows.size()> outcomes;  // stomp, side, mega, kunai, trap  friend void PrintTo(const
                                                // Kind& kind, std::ostream* out) { *out << kind.name; }
};

// A plain creep: a stomp squashes it, a side touch hurts, mega, a kunai and traps kill it.
constexpr std::array<Outcome, 5> kPlain{kSquashed, kHurts, kDies, kDies, kDies};
// Spikes where the hero lands: a stomp is a side touch.
constexpr std::array<Outcome, 5> kStompProof{kHurts, kHurts, kDies, kDies, kDies};

const Kind kKinds[] = {
    {"Ladybug", 'l', Awake, nullptr, nullptr, kPlain},
    {"Bee", 'b', Awake, nullptr, nullptr, kPlain},
    {"Gangster", 'g', Awake, nullptr, nullptr, kPlain},
    {"Hedgehog", 'h', Awake, nullptr, nullptr, kPlain},
    {"SnowIce", 'i', Awake, nullptr, nullptr, kPlain},
    {"Crab", 'k', Awake, nullptr, nullptr, kStompProof},
    {"Fish", 'f', Awake, nullptr, nullptr, kStompProof},
    {"Snakehead", 'v', Awake, nullptr, nullptr, kStompProof},
    // Any touch, mega too, hurts the hero and blows the robot up.
    {"MonkeyRobo", 'M', Awake, nullptr, nullptr, {kHurtsAndDies, kHurtsAndDies, kHurtsAndDies, kDies, kDies}},
    {"BabySnowman", 'a', Awake, nullptr, nullptr, kPlain},
    // A stomp sends it into its shell, bouncing the hero and scoring nothing.
    {"Snail", 'n', Awake, nullptr, nullptr, {kShelled, kHurts, kDies, kDies, kDies}},
    {"Cat", 't', TurnedAway, nullptr, nullptr, kPlain},
    {"FireRoot", 'r', Cold, nullptr, nullptr, kPlain},
    {"Frog", 'j', Awake, nullptr, nullptr, kPlain},
    {"Ghost", 'w', FullyShown, nullptr, nullptr, kPlain},
    // The flowers bite whoever lands on them.
    {"CarnivorousFlower", 'Y', Out, nullptr, nullptr, kStompProof},
    {"HangingFlower", 'y', Out, nullptr, nullptr, kStompProof},
    {"Burrower", 'U', Out, nullptr, nullptr, kPlain},
    // A plaice dropping from its leap is stomped from above and bites the hero it falls onto.
    {"Plaice", 'J', Dropping, BelowTheLeap, nullptr, kPlain},
    {"Predator", 'R', Awake, nullptr, nullptr, kPlain},
    {"SnowMonster", 'Z', Awake, nullptr, nullptr, kPlain},
    // The cannon and the gun are ground to land on; the laser gun has no body, and a stomp breaks it.
    {"Cannon", 'K', Awake, BesideIt, OnTop, {kStoodOn, kHurts, kDies, kDies, kDies}},
    {"Gun", 'G', Awake, BesideIt, OnTop, {kStoodOn, kHurts, kDies, kDies, kDies}},
    {"LazeGun", 'L', Awake, BesideIt, OnTop, kPlain},
};

Touch TouchOf(Blow blow) {
  switch (blow) {
    case Blow::Stomp:
      return Touch::Stomp;
    case Blow::Side:
      return Touch::Side;
    case Blow::Mega:
      return Touch::Mega;
    case Blow::Kunai:
    case Blow::Trap:  // the trap acts on the creep itself: the hero never touches it to bounce
      break;
  }
  return Touch::Kunai;
}

/// The kind's creep in the middle of the floor, the hero far to the left, the spikes far to the right.
CreepRoom RoomFor(char mark, Blow blow) {
  std::vector<std::string> rows = Floor();
  rows[7][12] = mark;
  rows[7][1] = 'S';
  rows[7][kSpikesColumn] = kSpikesMark;
  return CreepRoom(rows, false, {}, blow == Blow::Kunai ? "kunai" : "heart");
}

class ContactTable : public ::testing::TestWithParam<std::tuple<Kind, Blow>> {};

TEST_P(ContactTable, Resolves) {
  const auto [kind, blow] = GetParam();
  CreepRoom room = RoomFor(kind.mark, blow);
  // The turrets are placed with the spikes, before them in reading order.
  nubo::CreepControl* creep = room.creeps.empty() ? room.Placed<nubo::CreepControl>(0) : room.creeps[0];
  ASSERT_TRUE(creep);
  auto* spikes = room.placed.back()->Find<nubo::TrapControl>();
  ASSERT_TRUE(spikes);
  const engine::Ref<nubo::CreepControl> alive(creep);
  const int reward = creep->RewardScore();
  ASSERT_TRUE(kind.ready(room, *creep)) << "never ready";

  if (blow == Blow::Trap) {
    creep->OnTrap_Attack(*spikes);
    room.Frame();
  } else if (blow == Blow::Stomp && kind.top) {
    room.Arrive(*kind.top(room, *creep), {0, -6});
  } else {
    Apply(room, *creep, TouchOf(blow), kind.side ? kind.side(room, *creep) : std::nullopt);
  }

  const Outcome expected = kind.outcomes[static_cast<std::size_t>(blow)];
  const bool heroPlays = expected.hero != Hero::Hurt;
  if (alive) {
    ExpectOutcome(room, *creep, TouchOf(blow), expected.dies, heroPlays, expected.hero == Hero::Bounces);
  } else {  // a turret vanishes as it dies
    EXPECT_TRUE(expected.dies) << "gone without dying";
    EXPECT_EQ(room.Score(), reward);
    EXPECT_EQ(room.nubo->IsPlaying(), heroPlays);
    if (heroPlays && blow != Blow::Kunai && blow != Blow::Trap) {
      EXPECT_EQ(room.HeroBody().Velocity().y > kBounced, expected.hero == Hero::Bounces);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCreep, ContactTable,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kBlows)),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, Blow>>& p) {
                           return std::string(std::get<0>(p.param).name) + "_" + Name(std::get<1>(p.param));
                         });

}  // namespace
}  // namespace enemy_testing
