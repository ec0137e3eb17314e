// The monkey robot's blast: it goes off at a protected hero's touch too, without hurting him, and
// its object goes once the explosion has played out.

#include "creep_room.h"
#include "enemy/monkey_robo/monkey_robo_control.h"
#include "engine/render/particle_system.h"

namespace enemy_testing {
namespace {

TEST(MonkeyRoboBlast, AProtectedHerosTouchSetsItOffAndItIsGoneWhenTheBlastIsOver) {
  std::vector<std::string> rows = Floor();
  rows[7][12] = 'M';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  nubo::CreepControl* robot = room.creeps.at(0);
  const engine::Ref<nubo::CreepControl> alive(robot);
  engine::Object* skin = robot->GetObject().FindPath("Skin");
  auto* blast = robot->GetObject().FindPath("Explosion")->Find<engine::ParticleSystem>();
  room.Frames(5);
  room.Props().SetTime_Defend(3);
  room.Arrive({robot->Position().x, room.TriggerTop(*robot) - 0.15f}, {0, 4});

  ASSERT_TRUE(robot->IsDie());
  EXPECT_EQ(room.Score(), 200);
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_EQ(room.Props().GetBodyState(), nubo::BodyState::Mini);
  EXPECT_FALSE(skin->ActiveInHierarchy()) << "the robot is blown to bits";
  EXPECT_TRUE(blast->IsPlaying());
  int frames = 0, afterBlast = 0;
  while (alive && frames < 120) {
    afterBlast += !blast->IsPlaying();
    room.Frame();
    ++frames;
  }
  EXPECT_FALSE(alive);
  EXPECT_GT(frames, 20) << "it stays while its blast plays";
  EXPECT_LE(afterBlast, 1) << "and goes in the frame after the blast is over";
  EXPECT_EQ(room.Score(), 200);
}

}  // namespace
}  // namespace enemy_testing
