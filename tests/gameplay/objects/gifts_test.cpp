// The rewarded gifts in a real room, with the services placed and adverts from a scripted provider:
// each gift's offer, its advert answered yes and no, and the gift girl's reward table.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/gun_scriptable.h"
#include "data/store.h"
#include "data/user_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/objects/gift/blacksmith_control.h"
#include "gameplay/objects/gift/girl_gift_control.h"
#include "gameplay/objects/gift/girl_gift_reward.h"
#include "gameplay/objects/objects_room.h"
#include "services/ads/advertising.h"
#include "services/ads/scripted_advert_provider.h"

namespace {

using engine::Vec2;
using nubo::GirlGiftRewardType;
using objects_test::Cell;
using objects_test::kStartColumn;
using objects_test::ObjectsRoom;

/// The objects' room with the game's data, the services and a loaded scripted advert, in play.
struct GiftRoom : ObjectsRoom {
  nubo::ads::ScriptedAdvertProvider* ads = nullptr;

  explicit GiftRoom(int levelSelect = 2) {
    engine->Assets().Prefabs().Instantiate("prefabs/data/data_manager");
    auto provider = std::make_unique<nubo::ads::ScriptedAdvertProvider>();
    ads = provider.get();
    nubo::ads::Advertising::Get().SetProvider(std::move(provider));
    engine->Assets().Prefabs().Instantiate("prefabs/services/services");
    Frames(1);
    ads->FinishLoad(true);
    SelectLevel(levelSelect);
    properties->Game_Start(control, nubo, kPlaySeconds);
    Frames(1);
  }

  /// The level being played, by its index from 0; the shipped catalogue unlocks only the first, so
  /// the stored selection is set as the level select screen would leave it.
  static void SelectLevel(int index) { nubo::store::SetInt(nubo::GameData::KEY_LEVEL_SELECT, index); }

  /// A gift placed `columns` ahead of the hero, on the floor, and initialised by the room.
  template <class T>
  T* PlaceGift(const std::string& prefab, float columns) {
    engine::Object& o = Place(prefab, Cell(kStartColumn + columns, 0));
    T* gift = o.Find<T>();
    EXPECT_NE(gift, nullptr) << prefab;
    if (gift) gift->Init(*map);
    Frames(1);
    return gift;
  }

  /// An object from prefab text (a shipped prefab with a designer's override) placed in the room.
  engine::Object* PlaceText(const std::string& text, Vec2 at) {
    std::string error;
    auto prefab = engine->Assets().Prefabs().Parse(text, "placed.yaml", error);
    EXPECT_NE(prefab, nullptr) << error;
    if (!prefab) return nullptr;
    engine::Object* object = engine->Assets().Prefabs().Instantiate(*prefab, room, error);
    EXPECT_NE(object, nullptr) << error;
    if (object) object->SetPosition(at);
    return object;
  }

  /// The advert ends, earned or not; the next one is loaded at once.
  void Answer(bool earned) {
    if (earned) ads->Reward();
    ads->Close();
    Frames(1);
    ads->FinishLoad(true);
  }

  /// The shipped blacksmith's gun, as the catalogue holds it.
  nubo::GunScriptable& Kunai() const { return *engine->FindFirst<nubo::UserData>()->guns[kKunai].Get(); }
  static constexpr int kKunai = 2;
  /// Long enough that the level's clock never runs out.
  static constexpr int kPlaySeconds = 600;
};

/// Taps the gift's button as a finger would, through the handler its prefab binds.
void Tap(const nubo::GiftControl& gift, const char* path) {
  gift.GetObject().FindPath(path)->Find<engine::Button>()->Click();
}

std::string BubbleText(const nubo::GiftControl& gift, const char* path) {
  return gift.GetObject().FindPath(path)->Find<engine::UiText>()->GetText();
}

// ---- The gift girl

TEST(GiftGirl, BubbleGreetsTheHeroByHisSkinWhileHeIsNearAndTheTapPausesUntilTheAdvertAnswers) {
  GiftRoom room;
  auto* girl = room.PlaceGift<nubo::GirlGiftControl>("prefabs/gift/gift_girl", 2);
  ASSERT_TRUE(girl->IsPrompt()) << "two tiles away is within three units";
  EXPECT_EQ(BubbleText(*girl, "Canvas/Bubble/Text"), "Hi Nubo! A surprise for you? Tap me!");

  room.nubo->SetPosition(room.nubo->Position() - Vec2{3, 0});
  room.Frames(1);
  EXPECT_FALSE(girl->IsPrompt()) << "farther than three units";
  room.nubo->SetPosition(room.nubo->Position() + Vec2{3, 0});
  room.Frames(1);
  EXPECT_TRUE(girl->IsPrompt());

  Tap(*girl, "Canvas/Bubble");
  EXPECT_FALSE(girl->IsPrompt()) << "the bubble goes at once";
  EXPECT_EQ(room.engine->TimeScale(), 0);
  room.Frames(30);
  EXPECT_EQ(room.engine->TimeScale(), 0) << "still paused while the advert plays";
  room.Answer(false);
  EXPECT_EQ(room.engine->TimeScale(), 1);
  EXPECT_TRUE(room.nubo->IsCutScenes()) << "the hero waits for the pick";
  EXPECT_FALSE(girl->IsEnableGift());
  room.Frames(5);
  EXPECT_FALSE(girl->IsPrompt()) << "she offers once per play";
}

TEST(GiftGirl, PaysHerSmallCoinAmountWhenTheAdvertIsNotCompleted) {
  GiftRoom room;
  auto* girl = room.PlaceGift<nubo::GirlGiftControl>("prefabs/gift/gift_girl", 2);
  Tap(*girl, "Canvas/Bubble");
  room.Answer(false);
  room.Seconds(nubo::GirlGiftReward::CYCLE_TIME + 0.1f);
  EXPECT_EQ(BubbleText(*girl, "Canvas/Reward/CoinText"), "+ 20");
  EXPECT_FALSE(room.nubo->IsCutScenes());
  room.Seconds(3);
  EXPECT_EQ(room.properties->CurrentCoin(), 20);
  EXPECT_TRUE(room.nubo->IsEnableInput()) << "the hero plays on";
  EXPECT_FALSE(girl->GetObject().FindPath("Canvas/Reward")->ActiveSelf()) << "the panel closed";
}

TEST(GiftGirl, AfterTheAdvertPaysACoinRowInPacksOfTen) {
  GiftRoom room;
  // The shipped girl with a table of one coin row that pays exactly 25.
  engine::Object* o = room.PlaceText(
      "extends: prefabs/gift/gift_girl\n"
      "children:\n"
      "  Canvas:\n"
      "    children:\n"
      "      Reward:\n"
      "        components:\n"
      "          GirlGiftReward: {rewardDatas: [{type: Coin, min: 25, max: 26, ratio: 1}]}\n",
      Cell(kStartColumn + 2, 0));
  auto* girl = o->Find<nubo::GirlGiftControl>();
  girl->Init(*room.map);
  room.Frames(1);
  EXPECT_EQ(girl->MaxRewardCoin(), 26);
  Tap(*girl, "Canvas/Bubble");
  room.Answer(true);
  room.Seconds(nubo::GirlGiftReward::CYCLE_TIME + 0.05f);
  EXPECT_EQ(BubbleText(*girl, "Canvas/Reward/CoinText"), "+ 25");
  // A second of showing, a tenth before the first pack, then a tenth between packs.
  room.Seconds(nubo::GirlGiftControl::SHOW_REWARD_TIME + 0.12f);
  EXPECT_EQ(room.Coins().ActiveCount(), 1);
  room.Seconds(0.1f);
  EXPECT_EQ(room.Coins().ActiveCount(), 2);
  room.Seconds(0.1f);
  EXPECT_EQ(room.Coins().ActiveCount() + room.Coins().SpareCount(), 3) << "10, 10 and 5";
  room.Seconds(2);
  EXPECT_EQ(room.properties->CurrentCoin(), 25);
  EXPECT_EQ(room.properties->CurrentScore(), 0);
  int flows = 0;
  for (const auto& line : room.engine->Log().Lines())
    if (line.text.find("\"itemType\":\"GirlGiftControl\"") != std::string::npos &&
        line.text.find("\"amount\":25,") != std::string::npos)
      ++flows;
  EXPECT_EQ(flows, 1) << "the whole amount is logged once as a coin flow";
}

TEST(GiftGirl, AfterTheAdvertGivesTheOnlyUsefulItemThroughTheItemPool) {
  GiftRoom room;
  // A small hero: only the grow item is of use among the items, and the first level rules out coins.
  GiftRoom::SelectLevel(0);
  auto* girl = room.PlaceGift<nubo::GirlGiftControl>("prefabs/gift/gift_girl", 2);
  Tap(*girl, "Canvas/Bubble");
  room.Answer(true);
  room.Seconds(nubo::GirlGiftReward::CYCLE_TIME + 0.05f);
  EXPECT_TRUE(girl->GetObject().FindPath("Canvas/Reward/Super")->ActiveSelf());
  EXPECT_FALSE(girl->GetObject().FindPath("Canvas/Reward/Coin")->ActiveSelf());
  room.Seconds(nubo::GirlGiftControl::SHOW_REWARD_TIME + 0.1f);
  EXPECT_EQ(room.Items().ActiveCount(), 1);
  EXPECT_EQ(room.properties->CurrentCoin(), 0);
}

// ---- The gift girl's reward table

/// A reward panel alone, with `table` as its rows.
nubo::GirlGiftReward& Panel(GiftRoom& room, const std::string& table) {
  engine::Object* o = room.PlaceText("components:\n  GirlGiftReward: {rewardDatas: " + table + "}\n", Vec2{});
  return *o->Find<nubo::GirlGiftReward>();
}

std::set<GirlGiftRewardType> Kinds(const std::vector<nubo::GirlGiftRewardData>& rows) {
  std::set<GirlGiftRewardType> kinds;
  for (const auto& row : rows) kinds.insert(row.Type());
  return kinds;
}

TEST(GiftGirlTable, DropsTheRowsThatWouldBeUselessToTheHeroNow) {
  struct Case {
    const char* what;
    int levelSelect;
    bool super, mega, freeFire;
    std::set<GirlGiftRewardType> kept;
  };
  using T = GirlGiftRewardType;
  const Case cases[] = {
      {"small", 2, false, false, false, {T::Super, T::Coin}},
      {"small, first level", 0, false, false, false, {T::Super}},
      {"grown", 2, true, false, false, {T::Gun, T::Mega, T::Coin}},
      {"grown, free shots", 2, true, false, true, {T::Mega, T::Coin}},
      {"grown and mega", 2, true, true, false, {T::Gun, T::Coin}},
  };
  for (const Case& c : cases) {
    GiftRoom room(c.levelSelect);
    auto& panel = Panel(room,
                        "[{type: Super, ratio: 1}, {type: Gun, ratio: 1}, {type: Mega, ratio: 1},"
                        " {type: Coin, min: 10, max: 31, ratio: 1}]");
    if (c.super) {
      room.nubo->OnItem_Super();
      room.Seconds(2);
    }
    if (c.mega) room.nubo->OnItem_Mega(10);
    room.properties->SetData_GunFreeFire(c.freeFire);
    EXPECT_EQ(Kinds(panel.UsefulRows(*room.nubo)), c.kept) << c.what;
  }
}

TEST(GiftGirlTable, WeightsSplitThePickAndRowsWithoutWeightAreNeverPicked) {
  GiftRoom room;
  auto& panel = Panel(room,
                      "[{type: Super, ratio: 1}, {type: Gun, ratio: 0}, {type: Mega, ratio: -2},"
                      " {type: Coin, min: 10, max: 31, ratio: 3}]");
  engine::Random random(7);
  int first = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    nubo::GirlGiftRewardData row;
    ASSERT_TRUE(nubo::GirlGiftReward::PickRow(panel.RewardDatas(), random, row));
    ASSERT_TRUE(row.Type() == GirlGiftRewardType::Super || row.Type() == GirlGiftRewardType::Coin);
    if (row.Type() == GirlGiftRewardType::Super) ++first;
  }
  EXPECT_NEAR(static_cast<double>(first) / kDraws, 0.25, 0.02) << "ratios 1 and 3 split 25 to 75";

  std::set<int> coins;
  for (int i = 0; i < 2000; ++i) coins.insert(panel.RewardDatas()[3].RandomValue(random));
  EXPECT_EQ(*coins.begin(), 10);
  EXPECT_EQ(*coins.rbegin(), 30) << "max is left out";
  EXPECT_EQ(panel.RewardDatas()[3].Name(), "Coin: 3");
}

TEST(GiftGirlTable, WithNothingUsefulLeftPaysFromTheFirstCoinRowOrHerSmallAmount) {
  struct Case {
    const char* what;
    std::string table;
    int least, most;
  };
  const Case cases[] = {
      {"a coin row, filtered out on the first level",
       "[{type: Mega, ratio: 1}, {type: Coin, min: 40, max: 45, ratio: 2}]", 40, 44},
      {"no coin row at all", "[{type: Gun, ratio: 1}, {type: Mega, ratio: 1}]", 20, 20},
      {"an empty table", "[]", 20, 20},
  };
  for (const Case& c : cases) {
    GiftRoom room(0);  // the first level; the hero is small: no coins, no gun, no mega
    auto& panel = Panel(room, c.table);
    engine::Random random(3);
    for (int i = 0; i < 50; ++i) {
      const nubo::GirlGiftPick pick = panel.PickReward(*room.nubo, random);
      ASSERT_EQ(pick.type, GirlGiftRewardType::Coin) << c.what;
      ASSERT_GE(pick.coin, c.least) << c.what;
      ASSERT_LE(pick.coin, c.most) << c.what;
    }
  }
}

// ---- The blacksmith

TEST(Blacksmith, IsRemovedWhenHisGunIsOwnedOrAlreadySelected) {
  for (const bool owned : {true, false}) {
    GiftRoom room;
    if (owned) {
      room.Kunai().SetOwn();
    } else {
      room.Kunai().SetNumberUsing(1);
      nubo::UserData::SetSelectGunData(GiftRoom::kKunai);
      ASSERT_EQ(nubo::UserData::GunSelectIndex(), GiftRoom::kKunai);
    }
    engine::Ref<nubo::BlacksmithControl> smith =
        room.Place("prefabs/gift/blacksmith", Cell(kStartColumn + 2, 0)).Find<nubo::BlacksmithControl>();
    smith->Init(*room.map);
    room.Frames(1);
    EXPECT_FALSE(smith) << (owned ? "owned" : "selected");
  }
}

TEST(Blacksmith, LendsHisGunAfterTheAdvertWithOneMoreUseAndFreeShotsForTheLevel) {
  GiftRoom room;
  auto* smith = room.PlaceGift<nubo::BlacksmithControl>("prefabs/gift/blacksmith", 3);
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(smith->IsPrompt()) << "three tiles away is within four units";
  EXPECT_EQ(BubbleText(*smith, "Canvas/Bubble/Text"), "Hey Nubo! Want to try my gun for this level?");

  nubo::GunScriptable* kunai = &room.Kunai();
  const int uses = kunai->NumberUsing();

  Tap(*smith, "Canvas/Bubble/Watch");
  EXPECT_EQ(room.engine->TimeScale(), 0);
  room.Answer(false);
  EXPECT_EQ(room.engine->TimeScale(), 1);
  EXPECT_TRUE(smith->IsEnableGift()) << "not earned: he offers again";
  EXPECT_EQ(nubo::UserData::GunSelectIndex(), 0);

  Tap(*smith, "Canvas/Bubble/Watch");
  room.Answer(true);
  EXPECT_EQ(room.engine->TimeScale(), 1);
  EXPECT_FALSE(smith->IsEnableGift());
  EXPECT_FALSE(smith->IsPrompt());
  EXPECT_EQ(kunai->NumberUsing(), uses + 1);
  EXPECT_EQ(nubo::UserData::GunSelectIndex(), GiftRoom::kKunai);
  EXPECT_TRUE(room.properties->GunFreeFire()) << "shots are free for the rest of the level";
  room.Frames(5);
  EXPECT_FALSE(smith->IsPrompt()) << "the offer stays withdrawn";
}

}  // namespace
