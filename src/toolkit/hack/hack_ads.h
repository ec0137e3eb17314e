#pragma once
/// The tuning page for adverts.

#include "toolkit/hack/hack_function.h"

namespace nubo {

/// The switch that grants rewarded-advert rewards at once, without showing an advert.
class HackAds final : public HackFunction {
 public:
  void Describe(engine::Fields& fields) override {
    fields("imgCheckAdsReward", imgCheckAdsReward);
    fields.Handler("OnClick_NoAdsReward", [this] { OnClick_NoAdsReward(); });
  }
  void Start() override { Init(); }
  void Init() override { LoadSetting_HackAdsReward(); }
  void OnShow() override { ShowCheck(imgCheckAdsReward.Get(), noAdsReward); }

  void LoadSetting_HackAdsReward();
  void OnClick_NoAdsReward();

 private:
  engine::Ref<engine::Object> imgCheckAdsReward;
  bool noAdsReward = false;
};

}  // namespace nubo
