#pragma once
/// The lucky wheel: a free spin each day, spins for coins, and spins for an advert with a wait
/// between them.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/message_ui.h"
#include "ui/luckywheel/anim_nubo_control.h"
#include "ui/luckywheel/lucky_wheel_control.h"

namespace nubo {

class LuckyWheelUI final : public engine::Component {
 public:
  static constexpr const char* LOG_WHERE = "LuckyWheelUI";
  static constexpr const char* FORMAT_TIME_MS = "mm\\:ss";
  static constexpr const char* FORMAT_TIME_HMS = "hh\\:mm\\:ss";
  static constexpr const char* KEY_FREE_YEAR = "LuckyWheel.Free.Year";
  static constexpr const char* KEY_FREE_DAY_OF_YEAR = "LuckyWheel.Free.DayOfYear";
  /// ISO 8601 local time, so that no change of language or region can make it unreadable.
  static constexpr const char* KEY_ADS_DATE_TIME = "LuckyWheel.Ads.DateTime";
  /// Seconds between advert spins while no remote configuration has landed.
  static constexpr int kAdsDelayFallback = 180;

  void Describe(engine::Fields& fields) override;
  void Update() override;

  bool IsShow();
  void Show();
  void Hide();
  void OnClick_Play();
  void OnClick_PlayCoin();
  void OnClick_PlayAds();
  void OnClick_Close();

  /// Seconds between advert spins.
  static int Ads_Delay();
  /// The countdown's text: "mm:ss" under an hour, else "hh:mm:ss"; empty once it has run out.
  static std::string TimeText(float seconds);

 private:
  void Free_Init();
  void Free_UpdateDay();
  void Coin_Init();
  void Coin_Update();
  void Ads_Init();
  void Ads_UpdateDay();
  void OnComplete_FreeCoin(bool isSuccess);
  void PlayLuckyWheel();
  void OnComplete_LuckyWheel(const LuckyWheel::ItemData& data);
  /// One frame of a countdown; reaching 0 opens its button.
  void Tick(float& ticks, engine::Button* button, engine::UiText* text, float dt);
  static void SetOpen(engine::Button* button, engine::UiText* text, float& ticks, float seconds);

  engine::Ref<MessageUI> messageUI;
  engine::Ref<LuckyWheelControl> luckyWheelControl;
  engine::Ref<AnimNuboControl> animNubo;
  engine::Ref<engine::Button> btnFree, btnCoin, btnAds;
  engine::Ref<engine::UiText> txtTimeFree, txtTimeAds, txtPriceCoin;
  engine::AudioClip clipHappy;
  int priceCoin = 0;
  engine::Ref<MenuControl> menuAnim;
  float timeTicks_Free = 0, timeTicks_Ads = 0;  // seconds until the spin opens; 0 when open
};

}  // namespace nubo
