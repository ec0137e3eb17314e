#pragma once
/// The house advert's screen: a world of the game, a countdown and a close button.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_text.h"

namespace nubo::ads {

/// Covers the whole screen and takes every finger and key while it shows; game time and the game's music
/// stand still under it.
/// Watched to the end of its countdown it earns the reward; closing it earlier earns nothing.
class HouseAdvert final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("countdown", countdown);
    fields("txtCountdown", txtCountdown);
    fields("objEarned", objEarned);
    fields("musicAdvert", musicAdvert);
    fields("clipEarned", clipEarned);
    fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
  }
  void OnDestroy() override { ResumeGame(); }

  /// Starts the countdown for the advert of `unit`.
  void Play(std::string unit);
  void OnClick_Close();
  bool Closed() const { return closed_; }

 private:
  engine::Routine Countdown();
  void ResumeGame();

  int countdown = 5;  // seconds of real time until the reward is earned
  engine::Ref<engine::UiText> txtCountdown;
  engine::Ref<engine::Object> objEarned;         // shown in place of the countdown once the reward is earned
  engine::Ref<engine::AudioSource> musicAdvert;  // the advert's own tune, in place of the game's music
  engine::AudioClip clipEarned;
  std::string unit_;
  float timeScaleBefore_ = 1;
  bool suspended_ = false;
  bool musicPaused_ = false;  // the game's music was playing and waits under the advert
  bool closed_ = false;
};

}  // namespace nubo::ads
