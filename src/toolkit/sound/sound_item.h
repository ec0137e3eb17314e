#pragma once
/// One pooled effect player: plays a clip once, goes back to its pool, then calls back.

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace nubo {

class SoundItemPooling;

/// A player of the sound pool, with an audio source on its own object.
class SoundItem final : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Describe(engine::Fields& fields) override;
  void Update() override;

  /// Sets the player up for one clip; ignored while it is already set up. Without a clip (or an
  /// audio source) it finishes in the next frame, which returns it and calls back.
  void Init(const engine::AudioClip& clip, float volume, Callback onComplete);
  /// Pausing keeps the player out of the pool's hands until it resumes. Ignored once finished.
  void Pause(bool isPause);
  /// Ends it early and returns it to the pool, without the callback. Ignored once finished.
  void Stop();
  /// Forgets the clip, the callback and every flag.
  void ToDefault();

  bool IsPlay() const { return isPlay; }
  bool IsComplete() const { return isComplete; }
  bool IsLoop() const;
  void SetIsLoop(bool loop);
  bool Mute() const;
  void SetMute(bool mute);
  engine::AudioSource* AudioSource() const;

  SoundItemPooling* Pool() const { return soundItemPooling.Get(); }
  void SetPool(SoundItemPooling* pool);

 private:
  void ReturnToPool();

  engine::Ref<SoundItemPooling> soundItemPooling;
  mutable engine::Ref<engine::AudioSource> audioSource;  // looked up once
  mutable bool audioSourceLooked = false;
  bool isInit = false, isPlay = false, isComplete = false;
  Callback onComplete;
};

}  // namespace nubo
