/*
 * Has the hero jump into boxes from below and checks what each kind does: lift, break, give coins,
 * show itself or release an item. A box is placed right over the hero's starting column and
 * initialised with the room's map, then a jump is simulated frame by frame until he has landed.
 * Results are read from the box's state, from the room's score and coin counts, and from the pools
 * that hold bursts and items. Each test builds its own room, so counts start afresh.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "gameplay/enemy_control.h"
#include "gameplay/objects/box/box_control.h"
#include "gameplay/objects/box/box_effect_manager.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/objects/objects_room.h"

namespace {

using objects_test::ObjectsRoom;

using objects_test::Cell;
using objects_test::kStartColumn;

// Right over the hero's head, with a tile of air between: a jump hits it.
const engine::Vec2 kBoxAt = Cell(kStartColumn, 2);

// Init is called by hand with the room's map, and one frame runs before the box is used. The
// reference is good only while the box exists, so a test that breaks the box keeps an engine::Ref
// instead.
nubo::BoxControl& PlaceBox(ObjectsRoom& room, const char* prefab) {
  engine::Object& o = room.Place(prefab, kBoxAt);
  auto* box = o.Find<nubo::BoxControl>();
  box->Init(*room.map);
  room.Frames(1);
  return *box;
}

/// Jumps into the box and waits until the hero has landed again.
void BumpFromBelow(ObjectsRoom& room) { room.JumpAndLand(); }

TEST(Box, SmallHeroBumpsAPlainBoxWhichLiftsHitsItsCreepAndStaysReady) {
  ObjectsRoom room;
  nubo::BoxControl& box = PlaceBox(room, "prefabs/box/box");
  // The shipped ladybug, standing on the box.
  engine::Object* creep = room.engine->Assets().Prefabs().Instantiate("prefabs/creep/ladybug", room.room);
  ASSERT_NE(creep, nullptr);
  creep->SetPosition(kBoxAt + engine::Vec2{0, 0.6f});
  // A creep that dies may be destroyed during the frames below. The Ref turns empty then, where a
  // plain pointer would dangle.
  engine::Ref<nubo::EnemyControl> enemy(creep->Find<nubo::EnemyControl>());
  room.Frames(20);  // the creep settles on the box

  float highest = kBoxAt.y;
  // The jump is played here by hand, not with BumpFromBelow, so that the box's height can be
  // sampled after each frame; its lift is over by the time the hero lands. The jump input is given
  // for the first 8 of the 90 frames.
  for (int i = 0; i < 90; ++i) {
    if (i < 8) room.Move().OnInput_Jump();
    room.Frames(1);
    highest = std::max(highest, box.GetObject().Position().y);
  }
  room.Settle();
  // The peak must be one VIBRANT_FORCE above the resting place, and the box must come back to
  // exactly where it was, or repeated bumps would make it creep.
  EXPECT_NEAR(highest, kBoxAt.y + nubo::BoxControl::VIBRANT_FORCE, 1e-4);
  EXPECT_FLOAT_EQ(box.GetObject().Position().y, kBoxAt.y);
  EXPECT_EQ(box.State(), nubo::BoxState::Normal);
  EXPECT_TRUE(!enemy || enemy->IsDie()) << "the bump kills it (a dead ladybug falls and vanishes)";

  BumpFromBelow(room);
  EXPECT_EQ(box.State(), nubo::BoxState::Normal) << "a plain box can be bumped again and again";
}

TEST(Box, GrownHeroBreaksAPlainBoxIntoAPooledBurst) {
  ObjectsRoom room;
  room.nubo->OnItem_Super();
  // The box is placed only after this wait, so the bump comes from a hero who has finished
  // growing.
  room.Seconds(2);  // the growing is over
  engine::Ref<nubo::BoxControl> box = &PlaceBox(room, "prefabs/box/box");
  BumpFromBelow(room);
  EXPECT_FALSE(box) << "the box is gone";
  EXPECT_EQ(room.properties->CurrentScore(), 50);
  // One spare means that the burst was made, ended and was handed back before the hero had landed.
  EXPECT_EQ(nubo::BoxEffectManager::Instance()->SpareCount(), 1) << "the burst played and came back";
}

TEST(Box, CoinBoxGivesOneCoinABumpAndIsUsedUpWithTheLast) {
  ObjectsRoom room;
  nubo::BoxControl& box = PlaceBox(room, "prefabs/box/coin_box");
  // NumberCoin counts the coins given so far, so it goes 1, 2, 3, 4, 5 and the fifth bump uses the
  // box up.
  for (int bump = 1; bump <= 5; ++bump) {
    BumpFromBelow(room);
    EXPECT_EQ(box.NumberCoin(), bump);
  }
  EXPECT_EQ(box.State(), nubo::BoxState::None);
  // The last coin is still hopping when the loop ends; without this second the count could be one
  // short.
  room.Seconds(1);
  EXPECT_EQ(room.properties->CurrentCoin(), 5) << "each coin counts when its hop ends";
  EXPECT_EQ(room.properties->CurrentScore(), 50) << "coins from boxes pay no score; the used-up box does";
  EXPECT_EQ(box.Find<engine::SpriteRenderer>()->GetSprite()->name, "art/objects#box-used");

  BumpFromBelow(room);
  EXPECT_EQ(box.NumberCoin(), 5) << "a used-up box gives nothing more";
}

TEST(Box, HiddenBoxIsFoundFromBelowAndShowsAtFullAlpha) {
  ObjectsRoom room;
  nubo::BoxControl& box = PlaceBox(room, "prefabs/box/hidden_box");
  EXPECT_FLOAT_EQ(box.Find<engine::SpriteRenderer>()->GetColor().a, 0);
  // Dropped onto it from above, the hero falls through to the floor.
  const engine::Vec2 start = room.nubo->Position();
  // Starts 1.2 units above the box's centre, clear of it, so he has to pass through it on the way
  // down.
  room.nubo->SetPosition(kBoxAt + engine::Vec2{0, 1.2f});
  room.Seconds(1);
  EXPECT_NEAR(room.FeetY(), objects_test::kFloor, 0.05f);
  // Falling through must not count as a find: the box still has its coin for the bump that
  // follows.
  EXPECT_EQ(box.State(), nubo::BoxState::Normal);
  // Back to the saved spot under the box, with half a second to come to rest before he jumps.
  room.nubo->SetPosition(start);
  room.Seconds(0.5f);
  BumpFromBelow(room);
  EXPECT_TRUE(box.IsShow());
  EXPECT_FLOAT_EQ(box.Find<engine::SpriteRenderer>()->GetColor().a, 1);
  EXPECT_EQ(box.State(), nubo::BoxState::None) << "a one-coin box is used up by its first bump";
}

TEST(Box, ItemBoxReleasesAGrowItemForASmallHeroThenAnswersWithAKnockOnly) {
  ObjectsRoom room;
  nubo::BoxControl& box = PlaceBox(room, "prefabs/box/item_box");
  BumpFromBelow(room);
  EXPECT_EQ(box.State(), nubo::BoxState::None);
  EXPECT_EQ(room.engine->FindFirst<nubo::ItemManager>()->ActiveCount(), 1);
  // Items in play and spares are added up because the first item may go back to its pool during
  // the second jump: 1 + 0 and 0 + 1 are both one item made.
  const int made = room.engine->FindFirst<nubo::ItemManager>()->ActiveCount() +
                   room.engine->FindFirst<nubo::ItemManager>()->SpareCount();
  BumpFromBelow(room);
  EXPECT_EQ(room.engine->FindFirst<nubo::ItemManager>()->ActiveCount() +
                room.engine->FindFirst<nubo::ItemManager>()->SpareCount(),
            made)
      << "no second item";
}

}  // namespace

namespace {

// Kinds alternate, and the plain box comes again last, so a value carried over from one loaded
// prefab to the next would show as a wrong kind or a wrong IsShow.
TEST(Box, EachShippedBoxIsItsOwnKindWhateverWasLoadedBefore) {
  ObjectsRoom room;
  struct Case {
    const char* prefab;
    nubo::BoxType kind;
    bool shown;
  };
  const Case cases[] = {{"prefabs/box/item_box", nubo::BoxType::Item, true},
                        {"prefabs/box/box", nubo::BoxType::Normal, true},
                        {"prefabs/box/hidden_box", nubo::BoxType::Coin, false},
                        {"prefabs/box/coin_box", nubo::BoxType::Coin, true},
                        {"prefabs/box/box", nubo::BoxType::Normal, true}};
  for (const Case& c : cases) {
    // The boxes are not initialised and no frame runs, so what is read here comes from loading the
    // prefab alone. They can share a cell because nothing moves.
    auto* box = room.Place(c.prefab, Cell(20, 8)).Find<nubo::BoxControl>();
    ASSERT_NE(box, nullptr) << c.prefab;
    EXPECT_EQ(box->BoxType(), c.kind) << c.prefab;
    EXPECT_EQ(box->IsShow(), c.shown) << c.prefab;
  }
}

}  // namespace
