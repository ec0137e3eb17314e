#pragma once
/// The scene's sound service: the music channel, with a temporary track for boss fights, and the pool
/// of one-shot effect players.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "toolkit/sound/sound_item.h"

namespace nubo {

class SoundItemPooling;

/// One per scene; the first keeps `Instance` and a later one destroys its own object. The music plays
/// on the audio source of the manager's own object.
class SoundManager final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

  static SoundManager* Instance();

  /// Plays an effect once on a pooled player. Without a clip the callback runs at once and there is
  /// no player. Callers may keep the player to Stop a long effect early.
  SoundItem* PlaySound(const engine::AudioClip& clip, float volume = 1, SoundItem::Callback onComplete = {});

  /// Starts a room's music and remembers it as the music to come back to.
  void Background_Play(const engine::AudioClip& clip);
  /// Plays a temporary track (a boss fight) at its own volume, without forgetting the room's music.
  void Background_StarSub(const engine::AudioClip& clip, float volume);
  /// Back to the room's music, from the start, at the volume last set through SetMusicVolume.
  void Background_EndSub();
  void Background_Stop();
  void Background_Pause();
  void Background_Unpause();

  const engine::AudioClip& ClipMusic();
  void SetClipMusic(const engine::AudioClip& clip);
  bool IsMusicPlay();
  bool isMusicLoop();
  void SetisMusicLoop(bool loop);
  float MusicVolume();
  /// Clamped to 0..1, and remembered for Background_EndSub.
  void SetMusicVolume(float volume);
  bool MusicMute();
  void SetMusicMute(bool mute);
  /// The mute of every effect player.
  bool SoundMute() const;
  void SetSoundMute(bool mute);
  /// The music channel; null when the manager's object has no audio source.
  engine::AudioSource* BackgroundAudio();

 private:
  engine::Ref<SoundItemPooling> soundItemPooling;
  engine::Ref<engine::AudioSource> musicSource;
  bool musicSourceLooked = false;
  engine::AudioClip currentMusic;
  float currentVolume = 1;
};

}  // namespace nubo
