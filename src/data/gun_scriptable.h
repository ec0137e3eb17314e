/*
 * Joins a gun's fixed catalogue fields with accessors to its stored progress. Describe names the
 * catalogue fields to the engine, while the asset name is set separately and has to be there
 * before a stored value is touched, because the store keys are built from it. SetNumberUsing and
 * SetNumberAds raise a negative count to 0 and pass it on to the methods ending in Value, which
 * store what they are given.
 */
#pragma once
/// A gun's catalogue entry: prices, defaults, and its stored ownership, uses and watched adverts.

#include <climits>
#include <memory>
#include <string>

#include "engine/assets/resource.h"
#include "engine/core/fields.h"

namespace nubo {

class GunScriptable {
 public:
  static constexpr const char* GUN_FOLDER = "Zandrel/Gun";
  // Adding to this would overflow an int, so check for it before doing sums with a count.
  static constexpr int kUnlimited = INT_MAX;

  void Describe(engine::Fields& f) {
    f("gunName", gunName);
    f("icon", icon);
    f("gunTemplate", gunTemplate);
    f("shopItemTemplate", shopItemTemplate);
    f("priceCoin", priceCoin);
    f("priceVideo", priceVideo);
    f("defaultOwn", defaultOwn);
    f("defaultNumberUsing", defaultNumberUsing);
  }
  // The keys are cached at first use, so a name set after that does not change them.
  void SetAssetName(const std::string& name) { assetName = name; }
  const std::string& AssetName() const { return assetName; }

  const std::string& GunName() const { return gunName; }
  const std::string& Icon() const { return icon; }
  int PriceCoin() const { return priceCoin; }
  int PriceVideo() const { return priceVideo; }
  const std::string& KeyOwn();
  const std::string& KeyNumberUsing();
  const std::string& KeyNumberAds();

  bool Own();
  void SetOwnValue(bool own);
  /// Unlimited while owned.
  int NumberUsing();
  void SetNumberUsingValue(int uses);
  int NumberAds();
  void SetNumberAdsValue(int ads);

  void SetOwn() { SetOwnValue(true); }
  void SetNumberUsing(int uses) { SetNumberUsingValue(uses < 0 ? 0 : uses); }
  void SetNumberAds(int ads) { SetNumberAdsValue(ads < 0 ? 0 : ads); }

  /// Spends one use (an owned gun spends nothing) and loads the gun's template.
  std::shared_ptr<engine::ResourceRequest> LoadAsync_Gun();
  std::shared_ptr<engine::ResourceRequest> LoadAsync_GunShopItem();

  std::string gunName;
  std::string icon;  // sprite
  std::string gunTemplate;
  std::string shopItemTemplate;
  int priceCoin = 0;
  int priceVideo = 0;
  bool defaultOwn = false;
  // Serves as the count only while none is stored.
  int defaultNumberUsing = 0;

 private:
  std::string assetName;
  std::string keyOwn, keyNumberUsing, keyNumberAds;
};

}  // namespace nubo
