// The cat, the fire root, the frog and the ghost against the hero in a real room: what a stomp, a
// side touch, a mega touch, a hero's bullet and a trap do to each creep, the hero and the score,
// with the fire root cold and burning and the ghost shown and faded out.

#include "creep_room.h"
#include "creep_touch.h"
#include "enemy/cat/cat_control.h"
#include "enemy/fire_root/fire_root_control.h"
#include "enemy/frog/frog_control.h"
#include "enemy/ghost/ghost_control.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/objects/traps/i_trap.h"

namespace enemy_testing {
namespace {

/// Spikes that kill any creep whose trigger they touch.
class TestSpikes final : public engine::Component, public nubo::ITrap {
 public:
  int AttackDame() const override { return 1; }
  void OnTriggerEnter(engine::Collider& other) override {
    if (auto* trigger = other.GetObject().Find<nubo::EnemyTrigger>())
      if (nubo::EnemyControl* enemy = trigger->Enemy()) enemy->OnTrap_Attack(*this);
  }
};

void AddTestClasses(engine::ComponentRegistry& registry) { registry.Add<TestSpikes>("TestSpikes"); }

enum class SpecialHit { Stomp, Side, Mega, Bullet, Trap };
/// What the creep is doing when it is hit.
enum class Mood { Plain, Burning, Faded };

struct Case {
  std::string name;
  char mark;
  Mood mood;
  SpecialHit hit;
  // What comes of it
  bool creepDies;
  bool heroPlays;
  bool bounces = false;
};

constexpr float kShotRange = 2.5f;  // units from the hero to the creep he shoots at
constexpr int kSettle = 5 * 60;     // frames: long enough for any creep to reach the mood asked for

/// Runs until the creep is in the mood; false if it never got there.
bool Await(CreepRoom& room, nubo::CreepControl& creep, Mood mood) {
  for (int i = 0; i < kSettle; ++i) {
    if (mood == Mood::Plain) return true;
    if (mood == Mood::Burning && static_cast<nubo::FireRootControl&>(creep).IsFire()) return true;
    if (mood == Mood::Faded && !static_cast<nubo::GhostControl&>(creep).GetEnemyTrigger()->Enabled())
      return true;
    room.Frame();
  }
  return false;
}

class SpecialWalkersContact : public ::testing::TestWithParam<Case> {};

TEST_P(SpecialWalkersContact, Resolves) {
  const Case& c = GetParam();
  std::vector<std::string> rows = Floor();
  rows[7][12] = c.mark;
  rows[7][1] = 'S';
  CreepRoom room(rows, false, AddTestClasses, "kunai");
  nubo::CreepControl& creep = *room.creeps[0];
  room.Frames(5);
  // Turned away from the hero, so that the cat does not spring at him first.
  creep.SetDirection(nubo::DirectionState::Right);
  ASSERT_TRUE(Await(room, creep, c.mood));
  const float top = room.TriggerTop(creep);
  switch (c.hit) {
    case SpecialHit::Stomp:
      room.Arrive({creep.Position().x, top + 0.05f}, {0, -6});
      break;
    case SpecialHit::Side:
      room.Arrive({creep.Position().x, top - 0.15f}, {0, 4});
      break;
    case SpecialHit::Mega:
      room.Props().SetTime_Mega(5);
      room.Arrive({creep.Position().x, top + 0.05f}, {0, -6});
      break;
    case SpecialHit::Bullet:
      room.PlaceHero({creep.Position().x - kShotRange, room.start.y});
      room.Frame();
      room.properties->SetData_GunFreeFire(true);
      room.nubo->GetNuboGun()->OnInput_Fire();
      room.Frames(30);
      break;
    case SpecialHit::Trap: {
      engine::Object& spikes = room.engine->CreateObject("spikes", room.room);
      spikes.SetPosition(creep.Position());
      auto& area = spikes.Add<engine::BoxCollider>();
      area.SetSize({0.3f, 0.3f});
      area.SetTrigger(true);
      spikes.Add<TestSpikes>();
      room.Frames(3);
      break;
    }
  }

  EXPECT_EQ(creep.IsDie(), c.creepDies);
  EXPECT_EQ(room.Score(), c.creepDies ? creep.RewardScore() : 0);
  EXPECT_EQ(room.nubo->IsPlaying(), c.heroPlays);
  if (c.hit == SpecialHit::Stomp && c.heroPlays) {
    EXPECT_EQ(room.HeroBody().Velocity().y > kBounced, c.bounces);
  }
}

/// Every plain creep dies of anything but a side touch, which kills the small hero.
std::vector<Case> Plain(const std::string& kind, char mark) {
  return {{kind + "StompedDies", mark, Mood::Plain, SpecialHit::Stomp, true, true, true},
          {kind + "TouchedKillsTheHero", mark, Mood::Plain, SpecialHit::Side, false, false},
          {kind + "MegaTouchedDies", mark, Mood::Plain, SpecialHit::Mega, true, true},
          {kind + "ShotDies", mark, Mood::Plain, SpecialHit::Bullet, true, true},
          {kind + "TrappedDies", mark, Mood::Plain, SpecialHit::Trap, true, true}};
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (auto [kind, mark] : {std::pair{"Cat", 't'}, {"FireRoot", 'r'}, {"Frog", 'j'}, {"Ghost", 'w'}})
    for (Case& c : Plain(kind, mark)) cases.push_back(std::move(c));
  const std::vector<Case> moods{
      {"BurningRootStompedBurnsTheHeroAndLives", 'r', Mood::Burning, SpecialHit::Stomp, false, false},
      {"BurningRootTouchedKillsTheHero", 'r', Mood::Burning, SpecialHit::Side, false, false},
      {"BurningRootMegaTouchedDies", 'r', Mood::Burning, SpecialHit::Mega, true, true},
      {"BurningRootShotDies", 'r', Mood::Burning, SpecialHit::Bullet, true, true},
      {"BurningRootTrappedDies", 'r', Mood::Burning, SpecialHit::Trap, true, true},
      {"FadedGhostIsNotStomped", 'w', Mood::Faded, SpecialHit::Stomp, false, true},
      {"FadedGhostIsHarmless", 'w', Mood::Faded, SpecialHit::Side, false, true},
      {"FadedGhostOutlastsMega", 'w', Mood::Faded, SpecialHit::Mega, false, true},
      {"FadedGhostLetsBulletsThrough", 'w', Mood::Faded, SpecialHit::Bullet, false, true},
      {"FadedGhostOutlastsTraps", 'w', Mood::Faded, SpecialHit::Trap, false, true}};
  cases.insert(cases.end(), moods.begin(), moods.end());
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryHit, SpecialWalkersContact, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
}  // namespace enemy_testing
