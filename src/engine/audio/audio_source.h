#pragma once
/// A component that plays a clip on its object.

#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {

/// Plays a clip once or looped, as a sound effect or, in the Music group, on the one music channel.
///
/// A game sound pauses while game time is stopped and goes on when it runs again. A sound marked
/// unscaled, or started in a frame that ends with game time stopped (a menu's click), plays on.
/// Music always plays on; a pause screen pauses it explicitly. Disabling the object stops the sound.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("mute", mute);
    fields("playOnAwake", playOnAwake);
    fields("group", group);
    fields("unscaled", unscaled);
  }

  void OnEnable() override;
  void OnDisable() override;

  /// Starts the clip from the beginning, also when it already plays.
  void Play();
  void Stop();
  /// Keeps the place; IsPlaying is false until Unpause.
  void Pause();
  void Unpause();
  /// Counted in frames from the clip's length: true from Play until the clip's frames have passed.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  /// Frames left of the current pass; a looping source starts a new pass when it reaches 0.
  int FramesLeft() const { return framesLeft_; }

  const AudioClip& Clip() const { return clip; }
  /// Stops the source when the clip changes, as a new clip has nothing to go on from.
  void SetClip(const AudioClip& value);
  float Volume() const { return volume; }
  void SetVolume(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  bool Mute() const { return mute; }
  void SetMute(bool value);
  bool PlayOnAwake() const { return playOnAwake; }
  void SetPlayOnAwake(bool value) { playOnAwake = value; }
  AudioGroup Group() const { return group; }
  void SetGroup(AudioGroup value);
  bool Unscaled() const { return unscaled; }
  void SetUnscaled(bool value) { unscaled = value; }

 private:
  friend class Audio;
  /// Paused is a player's pause; game time standing still leaves a source Playing.
  enum class State { Stopped, Playing, Paused };

  AudioClip clip;
  float volume = 1;  // 0..1
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  AudioGroup group = AudioGroup::Sound;
  bool unscaled = false;  // plays on while game time is stopped (menus)

  State state_ = State::Stopped;
  int framesLeft_ = 0;
  std::uint64_t startFrame_ = 0;
  bool menuSound_ = false;  // decided at start: plays on while game time is stopped
  int channel_ = -1;        // the mixer channel while the device plays it
};

}  // namespace engine
