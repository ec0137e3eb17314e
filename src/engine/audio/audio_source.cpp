/*
 * Turns a component's calls into requests to the mixer: Start and Halt begin and end a sound, and
 * Apply passes on a change to one already begun. Pause and Unpause set state_ before Apply, which
 * is handed the source itself.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!GetObject().ActiveInHierarchy() || !Enabled()) return;
  GetEngine().Audio().Start(*this);
}

void AudioSource::Stop() {
  if (state_ == State::Stopped) return;
  GetEngine().Audio().Halt(*this);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  GetEngine().Audio().Apply(*this);
}

void AudioSource::Unpause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  GetEngine().Audio().Apply(*this);
}

void AudioSource::SetClip(const AudioClip& value) {
  if (value.Path() == clip.Path()) return;
  Stop();
  clip = value;
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  if (state_ != State::Stopped) GetEngine().Audio().Apply(*this);
}

void AudioSource::SetMute(bool value) {
  mute = value;
  if (state_ != State::Stopped) GetEngine().Audio().Apply(*this);
}

void AudioSource::SetGroup(AudioGroup value) {
  if (value == group) return;
  // Before the assignment, so that Halt still sees the group the sound was started in.
  Stop();
  group = value;
}

}  // namespace engine
