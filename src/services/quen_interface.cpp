/*
 * Forwards requests to the advert component, the link opener and the analytics, building each
 * address or event name from settings and constants. The review methods all lead to the store
 * page, and log calls do nothing until analytics has started.
 */
#include "services/quen_interface.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "services/analytics/analytics.h"
#include "services/analytics_starter.h"
#include "services/quen_ads.h"

namespace nubo::Tolvik {

Quen_Interface* Quen_Interface::Current() { return engine::Singleton<Quen_Interface>::Get(); }

void Quen_Interface::OnCreate() { engine::Singleton<Quen_Interface>::ClaimFirst(*this); }

std::string Quen_Interface::Setting(const char* key) { return GetEngine().Device().Setting(key); }

void Quen_Interface::ShowRewardAds(const std::string& /*where*/, int /*level*/,
                                   engine::OwnedCallback<bool> callback) {
  // The place and level are not used here; the callback passes to the advert component, or hears
  // false when there is none, so the caller is not left waiting.
  if (Quen_Ads* advert = Quen_Ads::Current())
    advert->ShowRewardedAd(std::move(callback));
  else
    callback(false);
}

void Quen_Interface::OpenUpdate() {
  // The setting holds only the front part of the address; this application's identifier completes
  // it.
  GetEngine().Links().Open(Setting(kStoreLinkSetting) + GetEngine().Device().ApplicationId());
}

void Quen_Interface::RateInApp() { Review(); }
void Quen_Interface::ShowReviewInApp() { Review(); }

void Quen_Interface::InitReviewAndroid() {
  // The platforms the game runs on offer no review inside the game, so no flow is ever prepared and
  // a review always goes to the store page.
  GetEngine().Log().Info("Init Review: no review flow on this device");
}

void Quen_Interface::Review() {
  GetEngine().Log().Info("Review: no review flow prepared, opening the store page");
  OpenUpdate();
}

void Quen_Interface::JoinGroup() {
  const std::string group = Setting(kGroupIdSetting);
  engine::Links& links = GetEngine().Links();
  // Both addresses end in the same group identifier, and both are opened on each call, whatever
  // becomes of the first.
  links.Open(Setting(kGroupAppLinkSetting) + group);
  links.Open(Setting(kGroupLinkSetting) + group);
}

void Quen_Interface::OpenMoreGame() { GetEngine().Links().Open(Setting(kDeveloperLinkSetting)); }

void Quen_Interface::LogWinLevel(int level) {
  // Each level has an event name of its own: level 12 is sent as "Win_Level_12". Before analytics
  // is initialised the event is dropped, not kept for later.
  if (AnalyticsStarter::IsInit()) analytics::Analytics::Get().LogEvent(kWinEvent + std::to_string(level));
}

void Quen_Interface::LogLoseLevel(int level) {
  if (AnalyticsStarter::IsInit()) analytics::Analytics::Get().LogEvent(kLoseEvent + std::to_string(level));
}

}  // namespace nubo::Tolvik
