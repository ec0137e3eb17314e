/*
 * Reads and writes a gun's ownership, uses and adverts through the store, under keys built from
 * its asset name, and starts the loads of its two templates. Ownership is tested first by the
 * counters: for an owned gun they read kUnlimited and are no longer written.
 */
#include "data/gun_scriptable.h"

#include <fmt/format.h>

#include "data/store.h"
#include "engine/assets/assets.h"

namespace nubo {

// Built on first use and then kept; an asset named Pistol gets GunData.Pistol.Own.
const std::string& GunScriptable::KeyOwn() {
  if (keyOwn.empty()) keyOwn = fmt::format("GunData.{}.Own", assetName);
  return keyOwn;
}
const std::string& GunScriptable::KeyNumberUsing() {
  if (keyNumberUsing.empty()) keyNumberUsing = fmt::format("GunData.{}.NumberUsing", assetName);
  return keyNumberUsing;
}
const std::string& GunScriptable::KeyNumberAds() {
  if (keyNumberAds.empty()) keyNumberAds = fmt::format("GunData.{}.NumberAds", assetName);
  return keyNumberAds;
}

// defaultOwn counts only until a value has been stored.
bool GunScriptable::Own() { return store::GetInt(KeyOwn(), defaultOwn ? 1 : 0) == 1; }
void GunScriptable::SetOwnValue(bool own) {
  if (Own()) return;  // ownership is never taken back
  store::SetInt(KeyOwn(), own ? 1 : 0);
}

int GunScriptable::NumberUsing() {
  return Own() ? kUnlimited : store::GetInt(KeyNumberUsing(), defaultNumberUsing);
}
void GunScriptable::SetNumberUsingValue(int uses) {
  if (Own()) return;
  store::SetInt(KeyNumberUsing(), uses);
}

int GunScriptable::NumberAds() { return Own() ? kUnlimited : store::GetInt(KeyNumberAds(), 0); }
void GunScriptable::SetNumberAdsValue(int ads) {
  if (Own()) return;
  store::SetInt(KeyNumberAds(), ads);
}

std::shared_ptr<engine::ResourceRequest> GunScriptable::LoadAsync_Gun() {
  // For a gun that is not owned, with a default of 3 uses and nothing stored, the first load
  // stores 2.
  if (!Own()) SetNumberUsingValue(NumberUsing() - 1);
  return engine::Engine::Current().Assets().LoadAsync(fmt::format("{}/{}", GUN_FOLDER, gunTemplate));
}

std::shared_ptr<engine::ResourceRequest> GunScriptable::LoadAsync_GunShopItem() {
  return engine::Engine::Current().Assets().LoadAsync(fmt::format("{}/{}", GUN_FOLDER, shopItemTemplate));
}

}  // namespace nubo
