/*
 * Follows a coin from its place in the room to the wallet, then checks the pool behind it and the
 * floating numbers. A placed CoinItem borrows a CoinAnimation body from CoinManager while the
 * camera is near; a touch removes the item, and the body hops, counts and goes back to the pool.
 * TextManager pools its texts in the same way. Time moves only when a test runs frames or seconds,
 * so both pools can be read at exact moments in between.
 */
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/render/text_renderer.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_item.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/objects_room.h"
#include "gameplay/objects/text_manager.h"
#include "gameplay/objects/text_object.h"
#include "toolkit/camera/camera_rect.h"

namespace {

using objects_test::Cell;
using objects_test::ObjectsRoom;

// The CoinItem is looked up through the prefab's children, and Init gives it the room's map. The
// reference dies with the placed coin once the hero touches it.
nubo::CoinItem& PlaceCoin(ObjectsRoom& room, engine::Vec2 tileCentre) {
  engine::Object& o = room.Place("prefabs/coin", tileCentre);
  auto* coin = o.FindInChildren<nubo::CoinItem>(true);
  coin->Init(*room.map);
  return *coin;
}

TEST(Coin, APlacedCoinBorrowsABodyOnlyWhileTheCameraIsNear) {
  ObjectsRoom room;
  const engine::Vec2 far = Cell(36, 1);
  nubo::CoinItem& coin = PlaceCoin(room, far);
  const float halfView = nubo::CameraRect::Instance()->Width() / 2;
  // The coin wakes when the camera's centre comes within half a view and the margin of it, so its
  // body is there before the coin itself comes into view.
  EXPECT_FLOAT_EQ(coin.CamMinPosX(), far.x - halfView - nubo::CoinItem::kCameraMargin);
  room.Frames(2);
  EXPECT_EQ(coin.CoinAnim(), nullptr);
  EXPECT_EQ(room.Coins().ActiveCount(), 0);

  const engine::Vec2 home = room.nubo->Position();
  // The second pass shows the reuse. Had it made a new body, the first would still lie in the pool
  // and the spare count would be 1, not 0, while the coin is shown.
  for (int pass = 0; pass < 2; ++pass) {
    // He keeps his own height and so stands under the coin, a tile up, without collecting it.
    room.nubo->SetPosition({far.x, home.y});  // the camera follows him to the room's end
    room.Seconds(2);
    ASSERT_NE(coin.CoinAnim(), nullptr) << "pass " << pass;
    EXPECT_EQ(coin.CoinAnim()->GetObject().Position(), far) << "centred on its tile";
    EXPECT_EQ(room.Coins().SpareCount(), 0);
    room.nubo->SetPosition(home);
    room.Seconds(2);
    EXPECT_EQ(coin.CoinAnim(), nullptr);
    EXPECT_EQ(room.Coins().SpareCount(), 1) << "the same body comes and goes";
  }
  EXPECT_TRUE(coin.IsEnable()) << "never collected";
}

// A wider window shows more of the room at once; the coins it reaches show at once too.
TEST(Coin, AWindowResizedWiderShowsTheCoinsItsViewReaches) {
  ObjectsRoom room;
  const engine::Vec2 far = Cell(36, 1);
  nubo::CoinItem& coin = PlaceCoin(room, far);
  room.Frames(2);
  ASSERT_EQ(coin.CoinAnim(), nullptr);
  // The view, held at the room's left end, grows to just past the coin.
  const nubo::CameraRect& view = *nubo::CameraRect::Instance();
  // How many times wider the view must be to end one unit past the coin. A view 10 wide from 0 and
  // a coin at 24 give 25 / 10 = 2.5. It has to be worked out before the resize, which changes the
  // view.
  const float wider = (far.x + 1 - view.Left()) / view.Width();
  engine::Window& window = room.engine->Window();
  // The height stays as it is, so the view grows only sideways.
  window.Resize(static_cast<int>(static_cast<float>(window.Width()) * wider), window.Height());
  room.Frames(2);
  EXPECT_NE(coin.CoinAnim(), nullptr);
}

TEST(Coin, TheHeroCollectsAShownCoinWhichCountsWhenItsHopEnds) {
  ObjectsRoom room;
  nubo::CoinItem& coin = PlaceCoin(room, Cell(objects_test::kStartColumn + 2, 0));
  // The placed object is destroyed on touch. The Ref shows that by turning empty, and the body is
  // fetched beforehand because coin can't be asked for it afterwards.
  engine::Ref<engine::Object> placed = &coin.GetObject();
  room.Frames(1);
  ASSERT_NE(coin.CoinAnim(), nullptr);
  nubo::CoinAnimation* body = coin.CoinAnim();
  // The total may hold coins from before this room, so only the difference is checked.
  const int wallet = room.properties->TotalCoin();
  room.Move().OnInput_Direction(nubo::DirectionState::Right);
  room.Move().OnInput_MoveStart();
  // Long enough to walk the two tiles and touch the coin, too short for its hop to end; the half
  // second further down completes it.
  room.Seconds(0.4f);
  EXPECT_FALSE(placed) << "the placed coin is gone once touched";
  EXPECT_TRUE(body->IsDestroy());
  EXPECT_EQ(room.properties->CurrentCoin(), 0) << "not yet: the coin is still hopping";
  room.Seconds(0.5f);
  EXPECT_EQ(room.properties->CurrentCoin(), 1);
  EXPECT_EQ(room.properties->TotalCoin(), wallet + 1);
  EXPECT_EQ(room.properties->CurrentScore(), 100);
  EXPECT_EQ(room.Coins().SpareCount(), 1);
}

TEST(Coin, AReplayDuringTheHopReturnsTheCoinAndCountsNothing) {
  ObjectsRoom room;
  // Taken straight from the manager, with no placed item behind it, so only the body and the pool
  // are involved.
  nubo::CoinAnimation* coin = nubo::CoinManager::OnCreate_Coin(1, 0, Cell(14, 3));
  ASSERT_NE(coin, nullptr);
  coin->SetAnimationReward();
  coin->SetAnimationReward();  // one sequence only
  // Called in the middle of the hop: the body goes back to the pool at once.
  room.Coins().ToDefault();
  EXPECT_EQ(nubo::CoinManager::OnCreate_Coin(1, 0, Cell(14, 3)), nullptr) << "out of play, no coins";
  // Longer than a hop. A sequence left running would have counted the coin by now, or handed the
  // same body back twice and made the spares 2.
  room.Seconds(2);
  EXPECT_EQ(room.properties->CurrentCoin(), 0);
  EXPECT_EQ(room.Coins().SpareCount(), 1);
}

TEST(CoinPool, HoldsFifteenSparesAndShedsOneEveryThirtySeconds) {
  ObjectsRoom room;
  // Five more than the pool keeps: when all 20 come back, 15 stay as spares and the other 5 are
  // destroyed.
  for (int i = 0; i < 20; ++i) nubo::CoinManager::OnCreate_Coin(1, 0, Cell(float(i), 5));
  EXPECT_EQ(room.Coins().ActiveCount(), 20);
  room.Coins().ToDefault();
  room.Frames(1);
  EXPECT_EQ(room.Coins().SpareCount(), 15);
  // Counts the objects themselves, so bodies dropped from the pool's list but left in the scene
  // would show up here.
  EXPECT_EQ(room.engine->FindAll<nubo::CoinAnimation>(true).size(), 15u);
  // With the frame above, about 29.92 seconds have passed, just short of the first shedding. The
  // next 0.2 goes over 30, and a further 30 brings the second.
  room.Seconds(29.9f);
  EXPECT_EQ(room.Coins().SpareCount(), 15);
  room.Seconds(0.2f);
  EXPECT_EQ(room.Coins().SpareCount(), 14);
  room.Seconds(30);
  EXPECT_EQ(room.Coins().SpareCount(), 13);
}

TEST(FloatingText, NumbersAreSignedAndZeroRaisesNothing) {
  EXPECT_EQ(nubo::TextObject::FormatValue(5), "+5");
  EXPECT_EQ(nubo::TextObject::FormatValue(-100), "-100");
  EXPECT_EQ(nubo::TextObject::FormatValue(0), "0");

  ObjectsRoom room;
  nubo::TextManager::OnCreate_TextScore(Cell(14, 3), 0);
  EXPECT_TRUE(room.engine->FindAll<nubo::TextObject>(true).empty());
}

TEST(FloatingText, ACoinTextJumpsFallsAndComesBackAtHalfAlpha) {
  ObjectsRoom room;
  nubo::TextManager::OnCreate_TextCoin(Cell(14, 3), 5);
  // Asserted to be one, because the reference below is kept through the whole test, even while the
  // text lies in the pool.
  auto texts = room.engine->FindAll<nubo::TextObject>();
  ASSERT_EQ(texts.size(), 1u);
  nubo::TextObject& text = *texts[0];
  auto* label = text.Find<engine::TextRenderer>();
  auto* icon = text.GetObject().FindInChildren<engine::SpriteRenderer>(true);
  EXPECT_EQ(label->GetText(), "+5");
  EXPECT_TRUE(icon->Enabled());
  EXPECT_EQ(label->GetColor(), (engine::Color{1, 0.92f, 0.016f, 1}));

  room.Frames(2);
  const engine::Vec2 rising = text.GetObject().Position();
  EXPECT_GT(rising.y, Cell(14, 3).y);
  // Two frames at one unit a second are 2 / 60, about 0.033 units. The side is random, hence the
  // absolute value.
  EXPECT_NEAR(std::abs(rising.x - Cell(14, 3).x), 2.f / 60.f, 0.01f) << "one unit a second to one side";
  int frames = 0;
  while (!text.IsDrop() && frames < 120) room.Frames(1), ++frames;
  // 5 / 9.81 is about 0.51 seconds, or 31 frames. The two frames run before the loop are not
  // counted, so about 29 are, which is 0.48 and within the tolerance. The limit of 120 ends the
  // loop if the text never turns.
  EXPECT_NEAR(frames / 60.f, 0.5f, 0.05f) << "an impulse of 5 under gravity 9.81 turns after half a second";
  // A steady fade from 1 to 0.5 over one second stands at 1 - 0.98 / 2 = 0.51 here. The next 0.05
  // takes it past the second, and the text goes back to its pool.
  room.Seconds(0.98f);
  EXPECT_NEAR(label->GetColor().a, 0.5f, 0.02f);
  room.Seconds(0.05f);
  EXPECT_FALSE(text.GetObject().ActiveSelf());
  EXPECT_EQ(nubo::TextManager::Instance()->SpareCount(), 1);

  // The same object comes back as a score, so what the coin left on it must be undone: the icon,
  // the yellow and the half alpha.
  nubo::TextManager::OnCreate_TextScore(Cell(14, 3), 50);
  EXPECT_TRUE(text.GetObject().ActiveSelf()) << "the spare is reused";
  EXPECT_FALSE(icon->Enabled());
  EXPECT_EQ(label->GetColor(), engine::Color::White()) << "whole again, in the score's white";
}

// The floating numbers are taken from a pool in play: their glyphs are made with the room, so that
// the frame that raises a score, a coin or a boss's lost health makes none.
TEST(FloatingText, ANumberRaisedInPlayMakesNoGlyph) {
  ObjectsRoom room;
  room.Frames(1);
  engine::Engine& engine = *room.engine;
  // Taken after the room's first frame, so glyphs prepared with the room are already in the count.
  const std::size_t made = engine.Text().CachedGlyphCount();
  nubo::TextManager::OnCreate_TextScore(Cell(14, 3), 1250);
  nubo::TextManager::OnCreate_TextCoin(Cell(14, 3), 5);
  nubo::TextManager::OnCreate_Text(Cell(14, 3), -37, engine::Color::White());
  room.Frames(2);
  const auto texts = engine.FindAll<nubo::TextObject>();
  ASSERT_EQ(texts.size(), 3u);
  engine.Renderer().BuildLists();
  // A width above zero shows that the texts really were laid out; otherwise an unchanged count
  // could just mean that no glyph was asked for.
  for (nubo::TextObject* text : texts) EXPECT_GT(text->Find<engine::TextRenderer>()->Bounds().w, 0);
  EXPECT_EQ(engine.Text().CachedGlyphCount(), made);
}

// Which way a number jumps is a look: a run of texts goes both ways and leaves the play's
// generator where it was.
TEST(FloatingText, TheSideANumberJumpsToLeavesThePlaysGeneratorAlone) {
  ObjectsRoom room;
  const engine::Vec2 from = Cell(14, 3);
  // A copy of the generator, not a reference. Both give the same next number only if raising the
  // eight texts drew nothing from the original.
  engine::Random play = room.engine->GameRandom();
  for (int i = 0; i < 8; ++i) nubo::TextManager::OnCreate_TextScore(from, 10);
  EXPECT_EQ(room.engine->GameRandom().Next(), play.Next());
  // The texts all start at the same x, so they need a few frames to part before their sides can be
  // told.
  room.Frames(2);
  int left = 0, right = 0;
  for (nubo::TextObject* text : room.engine->FindAll<nubo::TextObject>())
    (text->GetObject().Position().x < from.x ? left : right)++;
  EXPECT_EQ(left + right, 8);
  // Only one text on each side is asked for, as the split itself is left to chance.
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

}  // namespace
