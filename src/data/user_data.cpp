/*
 * Keeps the player's counters and selections in the settings store and answers questions about the
 * catalogue lists. The three counters go through a per-engine cache that is filled on first read
 * and written through on each change. Selections are read from the store each time and checked
 * against the lists of the UserData that DataManager holds, so the static methods work on that
 * instance and report -1 or null without it.
 */
#include "data/user_data.h"

#include <algorithm>
#include <climits>

#include "data/data_manager.h"
#include "data/store.h"

namespace nubo {

namespace {

/// The counters' caches; -1 until first read.
struct UserDataState {
  int coin = -1, itemSuper = -1, itemGun = -1;
};

UserDataState& UserCounts() { return engine::Engine::Current().State<UserDataState>(); }

UserData* ManagerUserData() {
  DataManager* manager = DataManager::Instance();
  return manager ? manager->GetUserData() : nullptr;
}

// A negative cache means not read yet. A stored negative count is raised to 0, so the cache cannot
// stay negative and the store is asked only once.
int Read(int& cache, const char* key) {
  if (cache < 0) cache = std::max(0, store::GetInt(key, 0));
  return cache;
}

// The Read call comes first because the unread marker -1 would otherwise enter the sum. With 5
// stored and an amount of -8, the sum is -3 and 0 is kept and saved.
void Add(int& cache, const char* key, int amount) {
  if (amount == 0) return;
  Read(cache, key);
  // Widened, so that a huge reward stops at the largest count instead of wrapping round.
  const long long sum = static_cast<long long>(cache) + amount;
  cache = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
  store::SetInt(key, cache);
}

}  // namespace

int UserData::Coin() { return Read(UserCounts().coin, KEY_COIN); }
int UserData::ItemSuper() { return Read(UserCounts().itemSuper, KEY_ITEM_Super); }
int UserData::ItemGun() { return Read(UserCounts().itemGun, KEY_ITEM_Gun); }
void UserData::OnCreate() {
  for (const auto& gun : guns) {
    if (gun && gun->AssetName().empty()) gun->SetAssetName(gun.Name());
  }
}

void UserData::AddCoin(int coin) { Add(UserCounts().coin, KEY_COIN, coin); }
void UserData::AddItemSuper(int itemSuper) { Add(UserCounts().itemSuper, KEY_ITEM_Super, itemSuper); }
void UserData::AddItemGun(int itemGun) { Add(UserCounts().itemGun, KEY_ITEM_Gun, itemGun); }

// Gives -1 when there is nothing to choose from, and 0 when the stored index is out of range,
// empty or not owned. The fallback is not written back, so the stored choice counts again once it
// becomes valid.
int UserData::SkinSelectIndex() {
  UserData* data = ManagerUserData();
  if (!data || data->skins.empty()) return -1;
  const int index = store::GetInt(KEY_SKIN_SELECT, 0);
  if (index < 0 || index >= static_cast<int>(data->skins.size()) || !data->skins[index] ||
      !data->skins[index]->Own())
    return 0;
  return index;
}

void UserData::SetSkinSelectIndex(int index) {
  UserData* data = ManagerUserData();
  if (!data || data->skins.empty() || index < 0 || index >= static_cast<int>(data->skins.size())) return;
  if (data->skins[index] && data->skins[index]->Own()) store::SetInt(KEY_SKIN_SELECT, index);
}

// Follows the same rules as SkinSelectIndex, except that a gun qualifies by having at least one
// use left.
int UserData::GunSelectIndex() {
  UserData* data = ManagerUserData();
  if (!data || data->guns.empty()) return -1;
  const int index = store::GetInt(KEY_GUN_SELECT, 0);
  if (index < 0 || index >= static_cast<int>(data->guns.size()) || !data->guns[index] ||
      data->guns[index]->NumberUsing() < 1)
    return 0;
  return index;
}

void UserData::SetGunSelectIndex(int index) {
  UserData* data = ManagerUserData();
  if (!data || index < 0 || index >= static_cast<int>(data->guns.size())) return;
  if (data->guns[index] && data->guns[index]->NumberUsing() >= 1) store::SetInt(KEY_GUN_SELECT, index);
}

// An index of -1 becomes null here, so callers must check the result.
SkinScriptable* UserData::SkinSelect() {
  UserData* data = ManagerUserData();
  const int index = SkinSelectIndex();
  if (!data || index < 0 || data->skins.empty()) return nullptr;
  return data->skins[index].Get();
}

GunScriptable* UserData::GunSelect() {
  UserData* data = ManagerUserData();
  const int index = GunSelectIndex();
  if (!data || index < 0 || data->guns.empty()) return nullptr;
  return data->guns[index].Get();
}

int UserData::GetIndexOfSkinData(const SkinScriptable* skin) {
  UserData* data = ManagerUserData();
  if (!data) return -1;
  for (std::size_t i = 0; i < data->skins.size(); ++i)
    if (data->skins[i].Get() == skin) return static_cast<int>(i);
  return -1;
}

int UserData::GetIndexOfGunData(const GunScriptable* gun) {
  UserData* data = ManagerUserData();
  if (!data) return -1;
  for (std::size_t i = 0; i < data->guns.size(); ++i)
    if (data->guns[i].Get() == gun) return static_cast<int>(i);
  return -1;
}

// Only the range is checked here; SetSkinSelectIndex refuses a skin that is not owned.
void UserData::SetSelectSkinData(int index) {
  UserData* data = ManagerUserData();
  if (!data || index < 0) return;
  if (index < static_cast<int>(data->skins.size())) SetSkinSelectIndex(index);
}

void UserData::SetSelectGunData(int index) {
  UserData* data = ManagerUserData();
  if (!data || index < 0) return;
  if (index < static_cast<int>(data->guns.size()) && data->guns[index] &&
      data->guns[index]->NumberUsing() >= 1)
    SetGunSelectIndex(index);
}

}  // namespace nubo
