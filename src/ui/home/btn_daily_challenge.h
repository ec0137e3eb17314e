#pragma once
/// The home screen's daily-challenge button: free once a day, then once more for an advert, with a
/// countdown to the next free play.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

namespace nubo {

class HomeUI;

/// Works while the home screen is shown; its countdown runs only then.
class BtnDailyChallenge final : public engine::Component {
 public:
  static constexpr const char* LOG_WHERE = "HomeUI";

  void Describe(engine::Fields& fields) override {
    fields("homeUI", homeUI);
    fields("btnDaillyChallenge", btnDaillyChallenge);
    fields("txtTimeCountdown", txtTimeCountdown);
    fields("skeAds", skeAds);
    fields.Handler("OnClick_DailyChallenge", [this] { OnClick_DailyChallenge(); });
  }
  /// Reads the day once: open on a new day, else counting down to midnight.
  void Start() override;
  void Update() override;

  void OnClick_DailyChallenge();
  void OnComplete_Ads(bool isSuccess);

  /// Seconds until the next free play; 0 while it is open.
  float TimeTicks() const { return timeTicks; }

 private:
  /// Open for the free play: enabled, no badge, no countdown.
  void SetOpen();
  bool HomeShown() const;

  engine::Ref<HomeUI> homeUI;
  engine::Ref<engine::Button> btnDaillyChallenge;
  engine::Ref<engine::UiText> txtTimeCountdown;
  engine::Ref<engine::Object> skeAds;  // the advert badge, which pulses while shown
  float timeTicks = 0;
};

}  // namespace nubo
