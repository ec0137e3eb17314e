/*
 * Flips the stored advert switch, then reloads it and redraws the check mark, so the page shows
 * what the settings return.
 */
#include "toolkit/hack/hack_ads.h"

#include "data/hack_settings.h"

namespace nubo {

void HackAds::LoadSetting_HackAdsReward() { noAdsReward = HackSettings::NoAdsReward(); }

void HackAds::OnClick_NoAdsReward() {
  PlayClick();
  HackSettings::SetNoAdsReward(!noAdsReward);
  LoadSetting_HackAdsReward();
  OnShow();
}

}  // namespace nubo
