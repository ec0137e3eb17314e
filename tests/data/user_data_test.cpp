// The wallet, boosters, guns and skins: counts stay in range, ownership is never taken back.
#include "data/user_data.h"

#include <climits>

#include "data_fixture.h"

using nubo::UserData;

namespace {

// 300 - 500 stops at 0, and adding INT_MAX twice stops at INT_MAX; a plain int sum would overflow
// there.
TEST(UserData, CountersStayBetweenZeroAndTheLargestInteger) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  EXPECT_EQ(UserData::Coin(), 0);
  UserData::AddCoin(300);
  UserData::AddCoin(-500);
  EXPECT_EQ(UserData::Coin(), 0);
  UserData::AddCoin(INT_MAX);
  UserData::AddCoin(INT_MAX);
  EXPECT_EQ(UserData::Coin(), INT_MAX);
  UserData::AddItemSuper(2);
  UserData::AddItemGun(-1);
  EXPECT_EQ(UserData::ItemSuper(), 2);
  EXPECT_EQ(UserData::ItemGun(), 0);
  EXPECT_EQ(e->Settings().GetInt(UserData::KEY_COIN, -1), INT_MAX);
  // The key is removed first so that a write by the next call would show, even one that stored the
  // same 0.
  e->Settings().DeleteKey(UserData::KEY_ITEM_Gun);
  UserData::AddItemGun(0);  // adds nothing, writes nothing
  EXPECT_FALSE(e->Settings().HasKey(UserData::KEY_ITEM_Gun));
}

// An owned gun reports INT_MAX uses and ignores attempts to set them. Fire has one use: loading it
// spends that one, 1 to 0, and the selection then reads as index 0, the pistol. Once owned, it can
// be selected again and stays selected.
TEST(UserData, AGunNotOwnedSpendsAUsePerLoadAndTheSelectionFallsBack) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  auto& guns = nubo::DataManager::Instance()->GetUserData()->guns;
  nubo::GunScriptable& pistol = *guns[0];
  nubo::GunScriptable& fire = *guns[1];
  EXPECT_EQ(pistol.NumberUsing(), INT_MAX);
  pistol.SetNumberUsing(3);  // ignored while owned
  EXPECT_FALSE(e->Settings().HasKey("GunData.pistol.NumberUsing"));

  UserData::SetSelectGunData(1);
  EXPECT_EQ(UserData::GunSelect(), &fire);
  EXPECT_EQ(fire.LoadAsync_Gun()->Path(), "Zandrel/Gun/fire");
  EXPECT_EQ(fire.NumberUsing(), 0);
  EXPECT_EQ(UserData::GunSelectIndex(), 0);  // no uses left
  fire.SetNumberUsing(-3);
  EXPECT_EQ(fire.NumberUsing(), 0);
  fire.SetOwn();
  EXPECT_EQ(fire.NumberAds(), INT_MAX);
  UserData::SetSelectGunData(1);
  EXPECT_EQ(UserData::GunSelectIndex(), 1);
  EXPECT_EQ(UserData::GetIndexOfGunData(&fire), 1);
}

// Selecting a skin that is not owned leaves index 0 in place.
TEST(UserData, OnlyOwnedSkinsAreSelected) {
  auto e = data_testing::MakeDataEngine(data_testing::kThreeMaps);
  auto& skins = nubo::DataManager::Instance()->GetUserData()->skins;
  UserData::SetSelectSkinData(1);
  EXPECT_EQ(UserData::SkinSelectIndex(), 0);
  skins[1]->Unlock();
  UserData::SetSelectSkinData(1);
  EXPECT_EQ(UserData::SkinSelect()->SkinName(), "Fox");
  // Ownership is looked up again when the selection is read, so the fallback needs no new call to
  // select. This key uses the skin's name, Fox, whereas a gun's key uses its template, pistol.
  e->Settings().DeleteKey("SkinData.Fox.Own");  // the store was cleared under it
  EXPECT_EQ(UserData::SkinSelectIndex(), 0);
}

}  // namespace
