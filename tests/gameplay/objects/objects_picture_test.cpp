// The placed objects drawn through the real renderer offscreen, at play size beside the hero, in a
// forest room: every box and its used look, a burst in flight, spinning coins, the three items and
// floating texts (objects-*.png in the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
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

using objects_test::ObjectsRoom;

constexpr float kTile = 0.68f;

engine::Object& Look(ObjectsRoom& room, const std::string& sprite, engine::Vec2 at, int order = 0) {
  engine::Object& o = room.engine->CreateObject(sprite, room.room);
  o.SetPosition(at);
  auto& r = o.Add<engine::SpriteRenderer>();
  r.SetSprite(sprite);
  r.SetSortingOrder(order);
  return o;
}

nubo::BoxControl& Box(ObjectsRoom& room, const char* prefab, int column, int row) {
  engine::Object& o = room.Place(prefab, {(column + 0.5f) * kTile, (row + 0.5f) * kTile});
  auto* box = o.Find<nubo::BoxControl>();
  box->Init(*room.map);
  return *box;
}

TEST(ObjectsPicture, BoxesCoinsItemsAndTextsInAForestRoom) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::EngineConfig config;
  config.audio = false;
  config.width = 1280;
  config.height = 720;
  ObjectsRoom room(config);
  ASSERT_TRUE(room.engine->Window().Ok()) << room.engine->Window().Error();
  room.camera->SetPosition({5.2f, 3.6f});
  room.camera->Find<engine::Camera>()->SetBackgroundColor({0.47f, 0.78f, 0.95f, 1});

  // Ground: a grassy top row over soil, its top at y 0.
  for (int c = -2; c < 18; ++c) {
    const std::string top = "art/forest#ground-top-" + std::to_string(((c % 3) + 3) % 3);
    Look(room, top, {(c + 0.5f) * kTile, -0.5f * kTile});
    for (int r = 2; r <= 3; ++r)
      Look(room, "art/forest#ground-fill-" + std::to_string(((c + r) % 3 + 3) % 3),
           {(c + 0.5f) * kTile, (0.5f - r) * kTile});
  }

  // The hero, for scale, under a row of boxes; a used box and a hidden box bumped into view.
  std::string why;
  auto look = room.engine->Assets().Prefabs().Parse(
      "position: [0, -0.475]\ncomponents: {Skeleton: {rig: rigs/hero, animation: idle, loop: true}}",
      "look.yaml", why);
  ASSERT_NE(look, nullptr) << why;
  ASSERT_NE(room.engine->Assets().Prefabs().Instantiate(*look, &room.nubo->GetObject(), why), nullptr) << why;
  room.nubo->SetPosition({1.2f, 0.48f});

  Box(room, "prefabs/box/box", 3, 4);
  Box(room, "prefabs/box/coin_box", 4, 4);
  Box(room, "prefabs/box/item_box", 5, 4);
  Box(room, "prefabs/box/box", 6, 4);
  nubo::BoxControl& used = Box(room, "prefabs/box/coin_box", 10, 4);
  used.SetRewardCoin(1);
  nubo::BoxControl& hidden = Box(room, "prefabs/box/hidden_box", 11, 4);
  room.Frames(1);
  used.OnPlayer_Collide(*room.nubo);
  hidden.OnPlayer_Collide(*room.nubo);

  // Coins in an arc, spinning together; one just knocked out of a box.
  for (int i = 0; i < 5; ++i) {
    const float x = (7.5f + i) * kTile;
    const float y = (6.5f + (i == 0 || i == 4 ? 0 : i == 2 ? 1.2f : 0.8f)) * kTile;
    if (auto* coin = nubo::CoinManager::OnCreate_Coin(1, 100, {x, y})) coin->Anim_Async();
  }

  // The three items: a grow item for a small hero, then mega and gun for a grown one.
  nubo::ItemManager::OnCreate_ItemSuper({13.5f * kTile, 0.5f * kTile}, false);
  room.nubo->GetNuboPropeties()->SetBodyState(nubo::BodyState::Super);
  nubo::ItemManager::OnCreate_ItemMega({15 * kTile, 2.5f * kTile});
  nubo::ItemManager::OnCreate_ItemGun({16.5f * kTile, 0.5f * kTile});

  room.Seconds(0.4f);
  // A box breaking under a grown hero, its chips in the air, and the texts it raises.
  Box(room, "prefabs/box/box", 6, 4).OnPlayer_Collide(*room.nubo);
  nubo::TextManager::OnCreate_TextCoin({11 * kTile, 7 * kTile}, 5);
  room.Seconds(0.2f);

  const std::string file = ::testing::TempDir() + "objects-1.png";
  room.engine->RunFrame(true);
  ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
