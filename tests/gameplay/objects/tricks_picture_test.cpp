// The trick objects and the two gifts drawn through the real renderer offscreen, beside the hero in a
// forest room: trick boxes disguised and sprung, a hanging barrier, a lava ball in flight, and the
// blacksmith and the gift girl with their bubbles up, then her settled reward panel (tricks-*.png in the
// temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "gameplay/objects/gift/gift_control.h"
#include "gameplay/objects/objects_room.h"
#include "gameplay/objects/tricks/trap_box.h"
#include "gameplay/tmp_object.h"

namespace {

using objects_test::Cell;
using objects_test::ObjectsRoom;

/// Long enough that the level's clock never runs out.
constexpr int kPlaySeconds = 600;

engine::Object& Put(ObjectsRoom& room, const char* prefab, float column, float row) {
  engine::Object& o = room.Place(prefab, Cell(column, row));
  if (auto* trick = o.Find<nubo::TmpObject>()) trick->Init(*room.map);
  if (auto* gift = o.Find<nubo::GiftControl>()) gift->Init(*room.map);
  return o;
}

TEST(TricksPicture, TrickObjectsAndGiftsInAForestRoom) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ObjectsRoom room(true);
  room.camera->Find<engine::Camera>()->SetBackgroundColor({0.47f, 0.78f, 0.95f, 1});
  room.engine->Assets().Prefabs().Instantiate("prefabs/data/data_manager");
  room.properties->Game_Start(room.control, room.nubo, kPlaySeconds);
  room.Seconds(0.3f);

  // The gift girl behind the hero, the blacksmith ahead: both near enough to greet him.
  auto* girl = Put(room, "prefabs/gift/gift_girl", 1.5f, 0).Find<nubo::GiftControl>();
  Put(room, "prefabs/gift/blacksmith", 8, 0);
  // Trick boxes: a drop box still disguised as a plain box, a creep box as an item box, and a drop box
  // and a hidden coin box that have sprung.
  Put(room, "prefabs/trick/drop_box", 5, 3);
  Put(room, "prefabs/trick/creep_box", 6, 3);
  auto* sprung = Put(room, "prefabs/trick/drop_box", 11, 4).Find<nubo::TrapBox>();
  auto* hidden = Put(room, "prefabs/trick/hide_box", 12, 4).Find<nubo::TrapBox>();
  Put(room, "prefabs/trick/flee_box", 13, 4);
  // A barrier hanging over the path, and a lava ball shooting up past the hero.
  Put(room, "prefabs/trick/barrier_drop", 16, 2.5f);
  Put(room, "prefabs/trick/lava_ball", 5.2f, 0);
  room.Frames(1);
  sprung->OnPlayer_Collide(*room.nubo);
  hidden->OnPlayer_Collide(*room.nubo);
  room.Seconds(0.55f);
  ASSERT_TRUE(room.nubo->IsPlaying());

  const std::string file = ::testing::TempDir() + "tricks-1.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));

  // The girl's panel once her pick has settled: without services the advert is not earned, and she
  // pays her small amount.
  girl->GetObject().FindPath("Canvas/Bubble")->Find<engine::Button>()->Click();
  room.Seconds(2.2f);
  const std::string panel = ::testing::TempDir() + "tricks-2.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(panel));
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
