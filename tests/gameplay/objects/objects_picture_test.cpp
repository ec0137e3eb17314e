// The placed objects drawn through the real renderer offscreen, at play size beside the hero, in a
// forest room: every box and its used look, a burst in flight, spinning coins, the three items and
// floating texts (objects-*.png in the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/objects/box/box_control.h"
#include "gameplay/objects/box/box_effect_manager.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/objects/objects_room.h"
#include "gameplay/objects/text_manager.h"

namespace {

using objects_test::Cell;
using objects_test::ObjectsRoom;

nubo::BoxControl& Box(ObjectsRoom& room, const char* prefab, int column, int row) {
  engine::Object& o = room.Place(prefab, Cell(float(column), float(row)));
  auto* box = o.Find<nubo::BoxControl>();
  box->Init(*room.map);
  return *box;
}

TEST(ObjectsPicture, BoxesCoinsItemsAndTextsInAForestRoom) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ObjectsRoom room(true);
  room.camera->Find<engine::Camera>()->SetBackgroundColor({0.47f, 0.78f, 0.95f, 1});
  room.Seconds(0.5f);

  // A row of boxes over the hero; further on a used box and a hidden box bumped into view.
  Box(room, "prefabs/box/box", 3, 3);
  Box(room, "prefabs/box/coin_box", 4, 3);
  Box(room, "prefabs/box/item_box", 5, 3);
  Box(room, "prefabs/box/box", 6, 3);
  nubo::BoxControl& used = Box(room, "prefabs/box/coin_box", 10, 3);
  used.SetRewardCoin(1);
  nubo::BoxControl& hidden = Box(room, "prefabs/box/hidden_box", 11, 3);
  room.Frames(1);
  used.OnPlayer_Collide(*room.nubo);
  hidden.OnPlayer_Collide(*room.nubo);

  // Coins in an arc, spinning together.
  const float lift[] = {0, 0.8f, 1.2f, 0.8f, 0};
  for (int i = 0; i < 5; ++i)
    if (auto* coin = nubo::CoinManager::OnCreate_Coin(1, 100, Cell(7.f + i, 5.f + lift[i])))
      coin->Anim_Async();

  // The three items: a grow item for a small hero, then mega and gun for a grown one.
  nubo::ItemManager::OnCreate_ItemSuper(Cell(13, 0), false);
  room.Props().SetBodyState(nubo::BodyState::Super);
  nubo::ItemManager::OnCreate_ItemMega(Cell(14.5f, 2));
  nubo::ItemManager::OnCreate_ItemGun(Cell(16, 0));

  room.Seconds(0.4f);
  // A box breaking under a grown hero, its chips in the air, and the texts it raises.
  Box(room, "prefabs/box/box", 6, 3).OnPlayer_Collide(*room.nubo);
  nubo::TextManager::OnCreate_TextCoin(Cell(10.5f, 6), 5);
  room.Seconds(0.2f);

  const std::string file = ::testing::TempDir() + "objects-1.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
