#pragma once
/// The scene's button click, which every screen plays on its buttons.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace nubo {

/// The newest holder is `Instance`; destroying it clears `Instance` only while it is still that one.
class SoundUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("clipButtonClick", clipButtonClick); }
  void OnCreate() override;
  void OnDestroy() override;

  static SoundUI* Instance();
  /// Plays the click at full volume through the sound manager; silent without either.
  void PlaySound_ButtonClick();

 private:
  engine::AudioClip clipButtonClick;
};

}  // namespace nubo
