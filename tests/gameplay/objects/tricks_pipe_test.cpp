// Tricks left mid-spring while the hero takes a pipe to another room and comes back: each finishes
// its spring where it stood, and nothing stays stuck.
#include "gameplay/objects/pipe/pipe_in_down.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/pipe/pipe_out_up.h"
#include "gameplay/objects/tricks/trap_barrier_drop.h"
#include "gameplay/objects/tricks/trap_lava_ball.h"
#include "room_fixture.h"

namespace {

using objects_testing::kTile;

TEST(TricksPipe, ABarrierAndALavaBallLeftMidSpringFinishItWhenTheHeroComesBack) {
  objects_testing::Room room = objects_testing::MakeRoom();
  nubo::MapControl& meadow = room.AddRoom("meadow", 0, true);
  nubo::MapControl& cave = room.AddRoom("cave", 40, false);
  auto* entry = room.Place("prefabs/pipe/in_down", meadow, {3 * kTile, 0})->Find<nubo::PipeInDown>();
  // The exit stands at 40, the same value the cave was added with, so the hero comes out inside
  // that room.
  auto* exit = room.Place("prefabs/pipe/out_up", cave, {6 * kTile, 40})->Find<nubo::PipeOutUP>();
  auto* back = room.Place("prefabs/pipe/out_point", meadow, {-6, 0})->Find<nubo::PipeOutPoint>();
  entry->Init(meadow);
  exit->Init(cave);
  back->Init(meadow);
  entry->SetPipeOut(exit);

  // High over the road beside the entry log, so that their springs outlast the trip down the log.
  const float x = entry->Position().x + 1;
  auto* barrier = room.Place("prefabs/trick/barrier_drop", meadow, {x, 7.5f})->Find<nubo::Trap_BarrierDrop>();
  auto* lava = room.Place("prefabs/trick/lava_ball", meadow, {x - 0.3f, 0})->Find<nubo::Trap_LavaBall>();
  // The two pointers have different types, and a braced list in a range-for needs one common type,
  // hence the casts to the shared base.
  for (nubo::TmpObject* trick :
       {static_cast<nubo::TmpObject*>(barrier), static_cast<nubo::TmpObject*>(lava)}) {
    meadow.Fill().tmpObjects.emplace_back(trick);
    trick->Init(meadow);
  }

  nubo::NuboControl& nubo = room.AddNubo(meadow, 0);
  nubo.SetPosition({entry->Position().x, 1.4f});
  // The trip can start once the hero's properties hold this entry as the active pipe, so the test
  // waits for that before it calls OnChange_Map.
  ASSERT_TRUE(room.RunUntil([&] { return nubo.GetNuboPropeties()->ActivePipeIn() == entry; }, 1));
  room.Frames(1);
  ASSERT_TRUE(barrier->IsActive()) << "it dropped as the hero came to the log";
  ASSERT_TRUE(lava->IsActive()) << "it fired as the hero came to the log";
  nubo.GetNuboPropeties()->OnChange_Map();
  ASSERT_TRUE(room.RunUntil([&] { return nubo.CurrentMap() == &cave; }, 3));
  ASSERT_TRUE(barrier->IsActive()) << "still falling when the meadow stopped";
  ASSERT_TRUE(lava->IsActive()) << "still rising when the meadow stopped";
  const float barrierY = barrier->GetObject().Position().y;
  // LavaPosY is the ball's offset from its object, which itself stays put, so the object's own
  // height would not show the flight.
  const float lavaY = lava->LavaPosY();
  // Three seconds is also the limit given to both springs after the return, so a trick that kept
  // running in the stopped meadow would show a changed height here.
  room.Seconds(3);
  EXPECT_FLOAT_EQ(barrier->GetObject().Position().y, barrierY) << "the meadow stands still meanwhile";
  EXPECT_FLOAT_EQ(lava->LavaPosY(), lavaY);

  // The way back is called directly, with no trip through a second entry, and the hero's map is
  // checked before another frame runs.
  back->PipeAction(nubo);
  ASSERT_EQ(nubo.CurrentMap(), &meadow);
  ASSERT_TRUE(room.RunUntil([&] { return !barrier->IsActive() && !lava->IsActive(); }, 3));
  EXPECT_NEAR(barrier->Position().y - barrier->Size().y / 2, objects_testing::kGroundTop, 0.02f) << "landed";
  EXPECT_FALSE(lava->IsEnable()) << "spent until a rescue";
  EXPECT_FALSE(lava->Find<engine::CircleCollider>()->Enabled());
  EXPECT_TRUE(nubo.IsPlaying());
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
