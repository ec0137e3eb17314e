// The walkers whose touches go their own way (the snakehead, the monkey robot, the baby snowman
// summoned by the winter boss, and the snail) against the hero in a real room:
// what a stomp, a side touch, a mega touch, a hero bullet and a trap do to the creep, the hero and
// the score, each over the shipped prefab.

#include "creep_hits.h"
#include "creep_touch.h"
#include "enemy/snail/snail_control.h"

namespace enemy_testing {
namespace {

/// How the creep is hit.
enum class OddHit { Stomp, Side, Mega, Bullet, Trap };

/// A kind, a hit, and what comes of it.
struct Case {
  const char* name;
  char kind;
  OddHit hit;
  // What comes of it
  bool creepDies;
  bool heroPlays;
  bool bounces = false;
  bool shelled = false;
};

class OddWalkerContact : public ::testing::TestWithParam<Case> {};

TEST_P(OddWalkerContact, Resolves) {
  const Case& c = GetParam();
  std::vector<std::string> rows = Floor();
  rows[7][12] = c.kind;
  rows[7][1] = 'S';
  CreepRoom room(rows, false, AddTestClasses);
  nubo::CreepControl* creep = room.creeps.at(0);
  room.Frames(5);
  switch (c.hit) {
    case OddHit::Stomp:
      room.Arrive({creep->Position().x, room.TriggerTop(*creep) + 0.05f}, {0, -6});
      break;
    case OddHit::Side:
      room.Arrive({creep->Position().x, room.TriggerTop(*creep) - 0.15f}, {0, 4});
      break;
    case OddHit::Mega:
      room.Props().SetTime_Mega(5);
      room.Arrive({creep->Position().x, room.TriggerTop(*creep) + 0.05f}, {0, -6});
      break;
    case OddHit::Bullet: {
      TestBullet& bullet = FireAt(room, *creep);
      for (int i = 0; i < 40 && !creep->IsDie(); ++i) room.Frame();
      EXPECT_EQ(bullet.hits.size(), c.creepDies ? 1u : 0u);
      break;
    }
    case OddHit::Trap:
      PlaceSpikes(room, creep->Position());
      room.Frames(2);
      break;
  }
  EXPECT_EQ(creep->IsDie(), c.creepDies);
  EXPECT_EQ(room.Score(), c.creepDies ? 200 : 0);
  EXPECT_EQ(room.nubo->IsPlaying(), c.heroPlays);
  if (c.heroPlays && (c.hit == OddHit::Stomp || c.hit == OddHit::Mega)) {
    EXPECT_EQ(room.HeroBody().Velocity().y > kBounced, c.bounces);
  }
  if (auto* snail = dynamic_cast<nubo::SnailControl*>(creep)) {
    EXPECT_EQ(snail->GetSnailState() == nubo::SnailState::Protect, c.shelled);
  }
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedKinds, OddWalkerContact,
    ::testing::Values(
        // The snakehead's spines: a stomp is a side touch; only mega, bullets and traps kill it.
        Case{"SnakeheadStompHurts", 'v', OddHit::Stomp, false, false},
        Case{"SnakeheadSideHurts", 'v', OddHit::Side, false, false},
        Case{"SnakeheadMegaKills", 'v', OddHit::Mega, true, true},
        Case{"SnakeheadBulletKills", 'v', OddHit::Bullet, true, true},
        Case{"SnakeheadTrapKills", 'v', OddHit::Trap, true, true},
        // The monkey robot hurts on any touch, mega or not, and blows up for it.
        Case{"MonkeyStompHurtsAndExplodes", 'M', OddHit::Stomp, true, false},
        Case{"MonkeySideHurtsAndExplodes", 'M', OddHit::Side, true, false},
        Case{"MonkeyMegaIsHurtToo", 'M', OddHit::Mega, true, false},
        Case{"MonkeyBulletExplodesIt", 'M', OddHit::Bullet, true, true},
        Case{"MonkeyTrapExplodesIt", 'M', OddHit::Trap, true, true},
        // The baby snowman is a plain walker.
        Case{"SnowmanStompSquashes", 'a', OddHit::Stomp, true, true, true},
        Case{"SnowmanSideHurts", 'a', OddHit::Side, false, false},
        Case{"SnowmanMegaKillsWithoutABounce", 'a', OddHit::Mega, true, true},
        Case{"SnowmanBulletKills", 'a', OddHit::Bullet, true, true},
        Case{"SnowmanTrapKills", 'a', OddHit::Trap, true, true},
        // The walking snail: a stomp shells it without a score, and the hero bounces.
        Case{"SnailStompShellsIt", 'n', OddHit::Stomp, false, true, true, true},
        Case{"SnailSideHurts", 'n', OddHit::Side, false, false},
        Case{"SnailMegaKills", 'n', OddHit::Mega, true, true},
        Case{"SnailBulletKills", 'n', OddHit::Bullet, true, true},
        Case{"SnailTrapKills", 'n', OddHit::Trap, true, true}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace enemy_testing
