#pragma once
/// One-shot sounds and looping music over the mixer, with a volume and a mute for each group.
///
/// Whether a sound still plays is counted in game frames from its clip's length and never asked of
/// the device, so a game without a device (or with audio off) behaves exactly like one with it.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class AudioSource;

/// The mixer group a source plays through; each group has its own volume and mute.
enum class AudioGroup { Sound, Music };
std::span<const char* const> EnumNames(AudioGroup);

/// The mixer: it plays what AudioSources ask for and counts their frames.
class Audio : public System {
 public:
  Audio(Engine& engine, const EngineConfig& config);
  ~Audio() override;

  /// False without a device or with audio off: sources still count their frames, nothing sounds.
  bool HasDevice() const { return device_ != nullptr; }

  /// 0..1, multiplied into every source of the group.
  float Volume(AudioGroup group) const { return groups_[Index(group)].volume; }
  void SetVolume(AudioGroup group, float volume);
  bool Muted(AudioGroup group) const { return groups_[Index(group)].muted; }
  void SetMuted(AudioGroup group, bool muted);

  /// The source that holds the one music channel, if any.
  AudioSource* Music() const { return music_.Get(); }

  void BeginFrame() override;
  void EndFrame() override;
  /// The looping tune of the scene that goes is left sounding for a moment: if the next scene plays
  /// the same tune, it goes on rather than starting again.
  void SceneChanging() override;

  // Used by AudioSource.
  void Start(AudioSource& source);
  void Halt(AudioSource& source);
  /// Applies a source's volume, mute and pause to the device at once.
  void Apply(AudioSource& source);

 private:
  /// The open mixer; absent without a device.
  struct Device;
  /// A group's settings, applied on top of each source's own.
  struct Group {
    float volume = 1;
    bool muted = false;
  };
  static std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }
  /// A game sound, as opposed to music or a menu's sound: it stands still while game time does.
  bool PausesWithGame(const AudioSource& source) const;
  float Loudness(const AudioSource& source) const;
  void Release(AudioSource& source, bool halt);
  void ApplyAll();

  Engine& engine_;
  std::unique_ptr<Device> device_;
  Group groups_[2];
  std::vector<Ref<AudioSource>> playing_;  // in the order they started
  Ref<AudioSource> music_;
  bool switchedOff_ = false;    // audio is off by the config, and nobody has been told yet
  bool sceneChanging_ = false;  // from SceneChanging to the next frame
};

}  // namespace engine
