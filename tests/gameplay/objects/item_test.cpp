/*
 * Exercises the pooled items from release to return. A request goes through the static OnCreate
 * calls to the item manager, which may swap the kind to suit the hero; the item then rises,
 * becomes collectable, and ends collected, expired or past the room's edge. Ended items go back to
 * the pool as spares, so several tests check that a reused one carries nothing over from its last
 * life. Each test builds its own room, which keeps hero state and pool counts apart.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "gameplay/objects/item_gun.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/objects/item_mega.h"
#include "gameplay/objects/item_super.h"
#include "gameplay/objects/objects_room.h"

namespace {

using nubo::ItemType;
using objects_test::Cell;
using objects_test::ObjectsRoom;

nubo::ItemManager& Pool(ObjectsRoom& room) { return *room.engine->FindFirst<nubo::ItemManager>(); }

// Spares stay in the engine as inactive objects, so the filter leaves just the items now out in
// the room.
template <class T>
std::vector<T*> Active(ObjectsRoom& room) {
  std::vector<T*> out;
  for (T* item : room.engine->FindAll<T>())
    if (item->GetObject().ActiveInHierarchy()) out.push_back(item);
  return out;
}

// A small hero gets the grow item whatever was asked. For a grown one, a gun turns into mega while
// shots are free, and mega turns into a gun while mega is running; with both active the answer is
// mega, whichever of the two was asked.
TEST(ItemPool, TheKindGivenFollowsTheHerosSizeMegaAndFreeShots) {
  struct Case {
    bool super, mega, freeFire;
    ItemType asked, given;
  };
  const Case cases[] = {
      {false, false, false, ItemType::Mega, ItemType::Super},
      {false, true, true, ItemType::Gun, ItemType::Super},
      {true, false, false, ItemType::Gun, ItemType::Gun},
      {true, false, true, ItemType::Gun, ItemType::Mega},
      {true, true, false, ItemType::Mega, ItemType::Gun},
      {true, true, true, ItemType::Mega, ItemType::Mega},
      {true, true, true, ItemType::Gun, ItemType::Mega},
      {true, false, false, ItemType::Mega, ItemType::Mega},
  };
  for (const Case& c : cases) {
    // A new room for each row, so that mega or free shots from one case can't leak into the next.
    ObjectsRoom room;
    if (c.super) room.Props().SetBodyState(nubo::BodyState::Super);
    if (c.mega) room.nubo->OnItem_Mega(20);
    room.properties->SetData_GunFreeFire(c.freeFire);
    EXPECT_EQ(Pool(room).Substitute(c.asked), c.given)
        << "super " << c.super << " mega " << c.mega << " free " << c.freeFire << " asked " << int(c.asked);
  }
}

TEST(ItemPool, AGrowBoxGivesAGrownHeroMegaOrGunWithEvenChance) {
  ObjectsRoom room;
  room.Props().SetBodyState(nubo::BodyState::Super);
  int mega = 0;
  constexpr int kDraws = 400;
  for (int i = 0; i < kDraws; ++i) mega += Pool(room).Substitute(ItemType::Super) == ItemType::Mega;
  // An even chance gives about 200 of 400 with a deviation of 10, so the limits of 160 and 240
  // leave four deviations on either side.
  EXPECT_GT(mega, kDraws * 4 / 10);
  EXPECT_LT(mega, kDraws * 6 / 10);
}

TEST(Item, RisesWithoutColliderThenIsCollectedByTheHeroForItsEffectAndScore) {
  ObjectsRoom room;
  // Two units to the hero's right, released while he faces left: it walks into him.
  room.Move().Set_Direct(nubo::DirectionState::Left);
  nubo::ItemManager::OnCreate_ItemMega(room.nubo->Position() + engine::Vec2{2, 0});
  auto items = Active<nubo::ItemMega>(room);
  ASSERT_EQ(items.size(), 0u) << "a small hero gets the grow item";
  auto grows = Active<nubo::ItemSuper>(room);
  ASSERT_EQ(grows.size(), 1u);
  nubo::ItemSuper& grow = *grows[0];
  // Until the rise ends the item has no working collider, so the hero can't take it straight out
  // of the box.
  EXPECT_FALSE(grow.IsEnable());
  EXPECT_FALSE(grow.Collider()->Enabled());
  room.Seconds(0.15f);
  EXPECT_FALSE(grow.IsEnable()) << "still rising";
  room.Seconds(2.5f);
  EXPECT_EQ(room.nubo->GetNuboPropeties()->GetBodyState(), nubo::BodyState::Super);
  EXPECT_EQ(room.properties->CurrentScore(), nubo::ItemBase::RewardScore);
  EXPECT_FALSE(grow.GetObject().ActiveSelf()) << "back in the pool";
  EXPECT_EQ(Pool(room).SpareCount(), 1);
}

TEST(Item, ASpareSentBackMidRiseOrMidBlinkComesOutWithItsGravityAndWhole) {
  ObjectsRoom room;
  room.Props().SetBodyState(nubo::BodyState::Super);
  const engine::Vec2 far = Cell(14, 1);

  nubo::ItemManager::OnCreate_ItemGun(far);
  nubo::ItemGun* gun = Active<nubo::ItemGun>(room).at(0);
  room.Frames(3);
  // Returning it here cuts the rise short, so the next release has to restore the gravity itself.
  Pool(room).ToDefault();  // a replay while it rises
  nubo::ItemManager::OnCreate_ItemGun(far);
  ASSERT_EQ(Active<nubo::ItemGun>(room).at(0), gun) << "the spare is reused";
  room.Seconds(1);
  EXPECT_FLOAT_EQ(gun->Body()->GravityScale(), 1);
  EXPECT_LT(gun->GetObject().Position().y, far.y) << "it falls to the ground";

  // With the second above this makes about 14 s of life, inside the blink and short of the removal
  // at 15 s.
  room.Seconds(13.05f);  // blinking now
  Pool(room).ToDefault();
  nubo::ItemManager::OnCreate_ItemGun(far);
  // Checked with no frame in between: the colour must be whole as soon as the item is released.
  EXPECT_FLOAT_EQ(gun->Render()->GetColor().a, 1);
}

TEST(Item, TimedItemsBlinkThroughTheirLastSecondsAndGoAfterFifteen) {
  ObjectsRoom room;
  room.Props().SetBodyState(nubo::BodyState::Super);
  nubo::ItemManager::OnCreate_ItemMega(Cell(14, 1));
  nubo::ItemMega* mega = Active<nubo::ItemMega>(room).at(0);
  room.Seconds(0.5f);  // risen
  // Twelve seconds in, the item must still be solid.
  room.Seconds(11.5f);
  EXPECT_FLOAT_EQ(mega->Render()->GetColor().a, 1);
  bool blinked = false;
  // Samples every frame, since a blinking item can be opaque at any single moment.
  for (int i = 0; i < 60; ++i) {
    room.Frames(1);
    blinked |= mega->Render()->GetColor().a < 1;
  }
  EXPECT_TRUE(blinked);
  room.Seconds(2.3f);
  EXPECT_FALSE(mega->GetObject().ActiveSelf());
  EXPECT_EQ(room.properties->CurrentScore(), 0) << "expired, not collected";
}

TEST(Item, GrowItemWalksTheWayTheHeroFacesAndLeavesAtTheRoomsRightEdge) {
  ObjectsRoom room;
  room.Move().Set_Direct(nubo::DirectionState::Left);
  nubo::ItemManager::OnCreate_ItemSuper(Cell(14, 0), false);
  nubo::ItemSuper& grow = *Active<nubo::ItemSuper>(room).at(0);
  room.Seconds(1);
  EXPECT_EQ(grow.Direction(), nubo::DirectionState::Left);
  EXPECT_LT(grow.GetObject().Position().x, Cell(14, 0).x - 0.5f);

  // Turns the item round from left to right, so that it heads for the edge tested below.
  grow.OnChangeDirect_Box();
  const float right = grow.MapRight();
  EXPECT_FLOAT_EQ(right, 40 * objects_test::kTile) << "the room's own right edge";
  bool leftAtEdge = false;
  // The cap of 600 frames makes a stuck item fail instead of hanging the test. The position can
  // still be read after the item goes, because it is kept as a spare.
  for (int i = 0; i < 600 && grow.GetObject().ActiveSelf(); ++i) {
    room.Frames(1);
    if (!grow.GetObject().ActiveSelf()) leftAtEdge = grow.GetObject().Position().x > right;
  }
  EXPECT_TRUE(leftAtEdge);
}

TEST(ItemPool, KeepsFiveSparesAndDestroysTheRest) {
  ObjectsRoom room;
  for (int i = 0; i < 6; ++i) nubo::ItemManager::OnCreate_ItemSuper(Cell(14, 2.f + i), false);
  EXPECT_EQ(Pool(room).ActiveCount(), 6);
  Pool(room).ToDefault();
  // Lets the removal of the sixth item take effect before the objects are counted.
  room.Frames(1);
  EXPECT_EQ(Pool(room).SpareCount(), 5);
  EXPECT_EQ(room.engine->FindAll<nubo::ItemSuper>(true).size(), 5u);
  room.Seconds(30.1f);
  EXPECT_EQ(Pool(room).SpareCount(), 4) << "the oldest spare goes every 30 s";
}

}  // namespace
