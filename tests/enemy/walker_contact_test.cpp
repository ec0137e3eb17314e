// The patrolling creeps of the forest, the snow and the sea against the hero in a real room: what a
// stomp, a touch, a mega touch, a kunai and a trap do to each shipped creep, the hero and the score.

#include <tuple>

#include "creep_room.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/objects/traps/i_trap.h"

namespace enemy_testing {
namespace {

using nubo::BodyState;

struct Walker {
  const char* name;
  char mark;
  bool stompKills;
};
constexpr Walker kWalkers[] = {{"Bee", 'b', true},     {"Gangster", 'g', true}, {"Hedgehog", 'h', true},
                               {"SnowIce", 'i', true}, {"Crab", 'k', false},    {"Fish", 'f', false}};

enum class Blow { Stomp, BigHeroStomp, ProtectedStomp, Touch, MegaTouch, MegaStomp, Kunai, Trap };
const char* Name(Blow b) {
  constexpr const char* kNames[] = {"Stomp",     "BigHeroStomp", "ProtectedStomp", "Touch",
                                    "MegaTouch", "MegaStomp",    "Kunai",          "Trap"};
  return kNames[static_cast<int>(b)];
}

/// Any trap: a creep dies of it whatever its damage.
struct Spikes final : nubo::ITrap {
  int AttackDame() const override { return 1; }
};

constexpr float kBounced = 6;  // units per second upward: only a stomp's bounce gives this much
constexpr int kScore = 200;

class WalkerContact : public ::testing::TestWithParam<std::tuple<Walker, Blow>> {};

TEST_P(WalkerContact, Resolves) {
  const auto [walker, blow] = GetParam();
  std::vector<std::string> rows = Floor();
  rows[7][12] = walker.mark;
  rows[7][1] = 'S';
  CreepRoom room(rows, false, {}, "kunai");
  ASSERT_EQ(room.creeps.size(), 1u);
  nubo::CreepControl& creep = *room.creeps[0];
  room.Frames(5);
  const bool big = blow == Blow::BigHeroStomp;
  if (big) {
    room.Props().Set_BodyState(BodyState::Super);
    for (int i = 0; i < 120 && room.Props().ChangeBodyTime(); ++i) room.Frame();
  }
  if (blow == Blow::MegaTouch || blow == Blow::MegaStomp) room.Props().SetTime_Mega(5);
  if (blow == Blow::ProtectedStomp) room.Props().SetTime_Defend(5);
  const float top = room.TriggerTop(creep);
  switch (blow) {
    case Blow::Stomp:
    case Blow::BigHeroStomp:
    case Blow::ProtectedStomp:
    case Blow::MegaStomp:
      room.Arrive({creep.Position().x, top + 0.05f}, {0, -6});
      break;
    case Blow::Touch:
    case Blow::MegaTouch:  // rising into it from below its top: never a stomp
      room.Arrive({creep.Position().x, top - 0.15f}, {0, 4});
      break;
    case Blow::Kunai:
      room.PlaceHero({creep.Position().x - 2.5f, room.start.y});
      room.Frames(2);
      room.nubo->OnItem_Gun();
      room.nubo->GetNuboGun()->OnInput_Fire();
      for (int i = 0; i < 60 && !creep.IsDie(); ++i) room.Frame();
      break;
    case Blow::Trap: {
      Spikes spikes;
      creep.OnTrap_Attack(spikes);
      room.Frame();
      break;
    }
  }

  const bool stomp = blow == Blow::Stomp || big || blow == Blow::ProtectedStomp;
  const bool dies = blow != Blow::Touch && (!stomp || walker.stompKills);
  const bool heroHurt = blow == Blow::Touch || (stomp && !walker.stompKills && blow != Blow::ProtectedStomp);
  EXPECT_EQ(creep.IsDie(), dies);
  EXPECT_EQ(room.Score(), dies ? kScore : 0);
  // A hurt small hero is caught; a hurt big one shrinks and plays on.
  EXPECT_EQ(room.nubo->IsPlaying(), !heroHurt || big);
  if (big) {
    EXPECT_EQ(room.Props().GetBodyState(), heroHurt ? BodyState::Mini : BodyState::Super);
  }
  if (room.nubo->IsPlaying() && blow != Blow::Kunai && blow != Blow::Trap) {
    EXPECT_EQ(room.HeroBody().Velocity().y > kBounced, stomp && walker.stompKills)
        << "only a kill by stomp bounces";
  }
  if (dies) {
    EXPECT_FALSE(creep.BodyCollider()->Enabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindEveryBlow, WalkerContact,
    ::testing::Combine(::testing::ValuesIn(kWalkers),
                       ::testing::Values(Blow::Stomp, Blow::BigHeroStomp, Blow::ProtectedStomp, Blow::Touch,
                                         Blow::MegaTouch, Blow::MegaStomp, Blow::Kunai, Blow::Trap)),
    [](const ::testing::TestParamInfo<std::tuple<Walker, Blow>>& p) {
      return std::string(std::get<0>(p.param).name) + "_" + Name(std::get<1>(p.param));
    });

}  // namespace
}  // namespace enemy_testing
