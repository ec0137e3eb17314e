/*
 * Runs a cycle of load, show and answer for one advert unit, driven by the advertising library's
 * events. Setup stores the unit and key, then attaches the event handlers and starts the first
 * load. A failed load schedules another after a delay, while a closed or undisplayable advert
 * answers the waiting caller and loads the next one. The reward event only sets a flag, which the
 * closing event turns into the answer.
 */
#include "services/quen_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "services/quen_manager.h"

namespace nubo::Tolvik {

Quen_Ads* Quen_Ads::Current() { return engine::Singleton<Quen_Ads>::Get(); }

// The manager on the same object must have claimed its instance before this runs, since the check
// below compares against it. A component that returns early attaches no handlers and loads
// nothing.
void Quen_Ads::OnCreate() {
  // A second services object is on its way out: its advert must not take the place of the living one.
  if (const Quen_Manager* manager = GetObject().Find<Quen_Manager>();
      manager && manager != Quen_Manager::Instance())
    return;
  engine::Singleton<Quen_Ads>::ClaimNewest(*this);
  engine::Device& device = GetEngine().Device();
  RewardAdUnitId = device.Setting(kUnitSetting);
  ads::Advertising& sdk = ads::Advertising::Get();
  sdk.SetSdkKey(device.Setting(kKeySetting));
  sdk.Initialize({*this, [this] { InitializeRewardedAds(); }});
}

void Quen_Ads::InitializeRewardedAds() {
  ads::RewardedHandlers& events = ads::Advertising::Get().Rewarded();
  events.loaded = {*this, [this](const std::string& unit) { OnRewardedAdLoadedEvent(unit); }};
  events.loadFailed = {*this, [this](const std::string& unit, const ads::AdError& e) {
                         OnRewardedAdLoadFailedEvent(unit, e);
                       }};
  events.clicked = {*this, [this](const std::string& unit) { OnRewardedAdClickedEvent(unit); }};
  events.revenuePaid = {*this, [this](const std::string& unit) { OnRewardedAdRevenuePaidEvent(unit); }};
  events.hidden = {*this, [this](const std::string& unit) { OnRewardedAdHiddenEvent(unit); }};
  events.displayFailed = {*this, [this](const std::string& unit, const ads::AdError& e) {
                            OnRewardedAdFailedToDisplayEvent(unit, e);
                          }};
  events.rewardReceived = {*this, [this](const std::string& unit) { OnRewardedAdReceivedRewardEvent(unit); }};
  // Comes after the handlers are in place, so that the result of this first load reaches them.
  LoadRewardedAd();
}

void Quen_Ads::LoadRewardedAd() { ads::Advertising::Get().LoadRewardedAd(RewardAdUnitId); }

void Quen_Ads::ShowRewardedAd(engine::OwnedCallback<bool> callback) {
  ads::Advertising& sdk = ads::Advertising::Get();
  if (!sdk.IsRewardedAdReady(RewardAdUnitId)) {
    // Nothing is stored on this path, so the refused caller is answered here and no later event
    // can answer it again.
    callback(false);
    GetEngine().Log().Info("Show Reward Ads : False");
    return;
  }
  // Clears the flag left by the previous show; otherwise closing this advert early would still
  // count as earned.
  isWatchedVideo = false;
  // Each show has its own answer: one without a callback must not pay an earlier caller again.
  RewardedCompleteCallback = std::move(callback);
  sdk.ShowRewardedAd(RewardAdUnitId);
}

void Quen_Ads::Answer(bool rewarded) {
  // The callback is taken out of the member before it runs, so one that starts another show can
  // store its own callback without losing it here.
  const engine::OwnedCallback<bool> callback = std::move(RewardedCompleteCallback);
  RewardedCompleteCallback = {};
  callback(rewarded);
}

void Quen_Ads::OnRewardedAdLoadedEvent(const std::string& /*unit*/) {
  isRewardAdsIsReady = ads::Advertising::Get().IsRewardedAdReady(RewardAdUnitId);
  retryAttemptReward = 0;
}

void Quen_Ads::OnRewardedAdLoadFailedEvent(const std::string& /*unit*/, const ads::AdError& /*error*/) {
  ++retryAttemptReward;
  // The wait doubles with each failure in a row: 2 seconds after the first, 8 after the third, 64
  // after the sixth and all later ones. A successful load sets the count back to zero.
  Run(LoadAfter(std::pow(2.f, static_cast<float>(std::min(kMaxRetryExponent, retryAttemptReward)))));
}

engine::Routine Quen_Ads::LoadAfter(float seconds) {
  co_await engine::Seconds(seconds);
  LoadRewardedAd();
}

void Quen_Ads::OnRewardedAdClickedEvent(const std::string& /*unit*/) {}

void Quen_Ads::OnRewardedAdRevenuePaidEvent(const std::string& /*unit*/) {
  GetEngine().Log().Info("Rewarded ad revenue paid");
}

void Quen_Ads::OnRewardedAdHiddenEvent(const std::string& /*unit*/) {
  // The flag is read as it stands now, so a reward counts only when its event came before this
  // one.
  Answer(isWatchedVideo);
  LoadRewardedAd();
}

void Quen_Ads::OnRewardedAdFailedToDisplayEvent(const std::string& /*unit*/, const ads::AdError& error) {
  GetEngine().Log().Infof("Rewarded ad failed to display: {} {}", error.code, error.message);
  Answer(false);
  LoadRewardedAd();
}

void Quen_Ads::OnRewardedAdReceivedRewardEvent(const std::string& /*unit*/) {
  isWatchedVideo = true;
  GetEngine().Log().Info("Rewarded ad received its reward");
}

}  // namespace nubo::Tolvik
