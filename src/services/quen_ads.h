#pragma once
/// Rewarded adverts: loading with a growing delay after failures, showing, and the yes/no answer.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "services/ads/advertising.h"

namespace nubo::Tolvik {

/// Keeps one rewarded advert loaded and answers each show once: yes when the reward was earned. The
/// newest instance is `Current` and stays so; it is never cleared.
class Quen_Ads final : public engine::Component {
 public:
  /// A failed load is tried again after 2 to the power of the failures so far, at most this power.
  static constexpr int kMaxRetryExponent = 6;
  static constexpr const char* kUnitSetting = "advertUnit";
  static constexpr const char* kKeySetting = "advertKey";

  static Quen_Ads* Current();

  void OnCreate() override;

  void InitializeRewardedAds();
  void LoadRewardedAd();
  /// Answers false at once when no advert is ready; otherwise shows it and answers when it closes.
  void ShowRewardedAd(engine::OwnedCallback<bool> callback);
  bool IsRewardAdsIsReady() const { return isRewardAdsIsReady; }

  void OnRewardedAdLoadedEvent(const std::string& unit);
  void OnRewardedAdLoadFailedEvent(const std::string& unit, const ads::AdError& error);
  void OnRewardedAdClickedEvent(const std::string& unit);
  void OnRewardedAdRevenuePaidEvent(const std::string& unit);
  void OnRewardedAdHiddenEvent(const std::string& unit);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const ads::AdError& error);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit);

 private:
  engine::Routine LoadAfter(float seconds);
  /// Calls the stored callback, once.
  void Answer(bool rewarded);

  std::string RewardAdUnitId;
  int retryAttemptReward = 0;       // failed loads in a row
  bool isRewardAdsIsReady = false;  // set by each successful load, not cleared by a show
  bool isWatchedVideo = false;      // the advert being shown has granted its reward
  engine::OwnedCallback<bool> RewardedCompleteCallback;
};

}  // namespace nubo::Tolvik
