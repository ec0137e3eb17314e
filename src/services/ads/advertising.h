#pragma once
/// Our advert service: its key and start-up, the rewarded unit and the events it reports.
///
/// Adverts come from a provider. The game ships with the house advert, which shows one of the game's
/// own worlds; tests put a provider in its place that they script.

#include <memory>
#include <string>

#include "engine/ui/pointer_events.h"

namespace nubo::ads {

/// Why an advert could not be loaded or shown.
struct AdError {
  int code = 0;
  std::string message;
};

/// The rewarded unit's events. Each names its owner and is dropped once the owner is gone.
struct RewardedHandlers {
  engine::OwnedCallback<std::string> loaded;
  engine::OwnedCallback<std::string, AdError> loadFailed;
  engine::OwnedCallback<std::string> clicked;
  engine::OwnedCallback<std::string> revenuePaid;
  engine::OwnedCallback<std::string> hidden;
  engine::OwnedCallback<std::string, AdError> displayFailed;
  engine::OwnedCallback<std::string> rewardReceived;
};

/// Where adverts come from. It answers through the service's rewarded handlers: a load with `loaded`
/// or `loadFailed`, a show with `rewardReceived` (when earned) and then `hidden`, or `displayFailed`.
class AdvertProvider {
 public:
  virtual ~AdvertProvider() = default;
  virtual void Load(const std::string& unit) = 0;
  /// A loaded advert of the unit waits to be shown.
  virtual bool Ready(const std::string& unit) const = 0;
  /// Shows the loaded advert, which is then used up.
  virtual void Show(const std::string& unit) = 0;
};

/// The service, one for each running engine.
class Advertising {
 public:
  static Advertising& Get();

  /// Replaces the provider (tests); the house advert serves until one is set.
  void SetProvider(std::unique_ptr<AdvertProvider> provider);
  AdvertProvider& Provider();

  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  const std::string& SdkKey() const { return sdkKey_; }
  /// Starts the service; `onInitialised` hears when it is ready.
  void Initialize(const engine::OwnedCallback<>& onInitialised);
  bool IsInitialized() const { return initialised_; }

  RewardedHandlers& Rewarded() { return rewarded_; }
  void LoadRewardedAd(const std::string& unit);
  bool IsRewardedAdReady(const std::string& unit);
  void ShowRewardedAd(const std::string& unit);

 private:
  std::unique_ptr<AdvertProvider> provider_;
  std::string sdkKey_;
  bool initialised_ = false;
  RewardedHandlers rewarded_;
};

}  // namespace nubo::ads
