// The falling slab, the two elevators, springs and a pool of water drawn through the real renderer
// offscreen beside the hero in a forest room (platforms.png in the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "gameplay/objects/objects_room.h"

namespace {

using objects_test::Cell;
using objects_test::ObjectsRoom;

TEST(PlatformsPicture, SlabsLiftsSpringsAndWaterInAForestRoom) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ObjectsRoom room(true);
  room.camera->Find<engine::Camera>()->SetBackgroundColor({0.47f, 0.78f, 0.95f, 1});
  room.Place("prefabs/platform/platform_drop", Cell(6, 3));
  room.Place("prefabs/platform/platform_elevator", Cell(10, 1));
  room.Place("prefabs/platform/platform_elevator_pick", Cell(14, 4));
  room.Place("prefabs/platform/spring", Cell(8, 0));
  room.Place("prefabs/platform/spring", Cell(18, 0));
  for (int c = 0; c < 4; ++c) room.Place("prefabs/platform/water", Cell(float(20 + c), -1));
  room.Seconds(0.6f);

  const std::string file = ::testing::TempDir() + "platforms.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50'000u);
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
