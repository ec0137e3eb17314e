#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mix_limiter.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// The bake writes 44.1 kHz, so the mixer never resamples.
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;  // about 23 ms: short enough for a jump to feel immediate
constexpr int kMixerChannels = 32;    // one-shot sounds at once; more are counted but silent
// How long the tune of a scene that went waits for the next scene to take it up: its screens start
// their music when they first run, a frame or two after they are built.
constexpr std::uint64_t kLeftoverFrames = 30;
constexpr int kMixerMax = MIX_MAX_VOLUME;

constexpr std::array<const char*, 2> kGroupNames = {"Sound", "Music"};

void LimitMixedOutput(void*, Uint8* stream, int bytes) {
  LimitMix({reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16)});
}
}  // namespace

std::span<const char* const> EnumNames(AudioGroup) { return kGroupNames; }

/// The open mixer and what it has loaded. Exists only when a device opened.
struct Audio::Device {
  std::unordered_map<std::string, Mix_Chunk*> chunks;
  std::unordered_map<std::string, Mix_Music*> tracks;
  std::unordered_set<std::string> broken;  // files that failed to load, reported once
  /// Who a mixer channel plays for. A channel stays held until its source stops or runs out.
  struct Slot {
    Ref<AudioSource> owner;
    bool held = false;
  };
  std::vector<Slot> channels = std::vector<Slot>(kMixerChannels);
  Slot track;
  /// The tune left sounding over a scene switch, and the frame until which it waits to be taken up.
  struct Leftover {
    std::string file;
    std::uint64_t untilFrame = 0;
  } leftover;
  float headroom = 1;  // each channel's share of its volume in the mix; the limiter restores the rest

  int Volume(float loudness) const {
    return static_cast<int>(std::lround(std::clamp(loudness, 0.f, 1.f) * headroom * kMixerMax));
  }

  ~Device() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [file, music] : tracks) Mix_FreeMusic(music);
    for (auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Chunk* Chunk(const std::string& file, Log& log, Assets& assets) {
    if (auto it = chunks.find(file); it != chunks.end()) return it->second;
    if (broken.count(file)) return nullptr;
    assets.CountFileOpen();
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      broken.insert(file);
      log.Warningf("cannot load sound {}: {}", file, Mix_GetError());
      return nullptr;
    }
    return chunks[file] = chunk;
  }

  Mix_Music* Track(const std::string& file, Log& log, Assets& assets) {
    if (auto it = tracks.find(file); it != tracks.end()) return it->second;
    if (broken.count(file)) return nullptr;
    assets.CountFileOpen();
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
      broken.insert(file);
      log.Warningf("cannot load music {}: {}", file, Mix_GetError());
      return nullptr;
    }
    return tracks[file] = music;
  }

  int FreeChannel() const {
    for (int ch = 0; ch < kMixerChannels; ++ch)
      if (!channels[ch].held && !Mix_Playing(ch)) return ch;
    return -1;
  }
};

Audio::Audio(Engine& engine, const EngineConfig& config) : engine_(engine) {
  // Audio turned off on purpose is told at the first sound, where it explains the silence.
  if (!config.audio) {
    switchedOff_ = true;
    return;
  }
  // Another engine alive in this process keeps the mixer; this one stays silent.
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    engine_.Log().Info("the audio device is in use by another engine: sounds are timed but silent");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine_.Log().Warningf("no audio device ({}): sounds are timed but silent", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
    engine_.Log().Warningf("no audio device ({}): sounds are timed but silent", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kMixerChannels);
  device_ = std::make_unique<Device>();
  Uint16 format = 0;
  if (Mix_QuerySpec(nullptr, &format, nullptr) != 0 && format == AUDIO_S16SYS) {
    device_->headroom = kMixHeadroom;
    Mix_SetPostMix(LimitMixedOutput, nullptr);
  }
}

Audio::~Audio() = default;

void Audio::SetVolume(AudioGroup group, float volume) {
  groups_[Index(group)].volume = std::clamp(volume, 0.f, 1.f);
  ApplyAll();
}

void Audio::SetMuted(AudioGroup group, bool muted) {
  groups_[Index(group)].muted = muted;
  ApplyAll();
}

void Audio::ApplyAll() {
  for (auto& ref : playing_)
    if (AudioSource* source = ref.Get(); source && source->state_ != AudioSource::State::Stopped)
      Apply(*source);
}

bool Audio::PausesWithGame(const AudioSource& source) const {
  return source.group == AudioGroup::Sound && !source.menuSound_;
}

float Audio::Loudness(const AudioSource& source) const {
  const Group& g = groups_[Index(source.group)];
  if (g.muted || source.mute) return 0;
  return source.volume * g.volume;
}

void Audio::Start(AudioSource& source) {
  if (source.state_ != AudioSource::State::Stopped) Halt(source);
  const int frames = source.clip.Frames();
  if (frames <= 0) return;  // nothing to play: it is over at once
  source.state_ = AudioSource::State::Playing;
  source.framesLeft_ = frames;
  source.startFrame_ = engine_.GetTime().frame;
  source.menuSound_ = source.unscaled || engine_.TimeScale() <= 0;
  std::erase_if(playing_, [&](const Ref<AudioSource>& r) { return r == &source; });
  playing_.emplace_back(&source);

  if (source.group == AudioGroup::Music) {
    if (AudioSource* old = music_.Get(); old && old != &source) old->Stop();
    music_ = &source;
  }
  if (!device_) {
    if (switchedOff_) engine_.Log().Info("audio is off: sounds are timed but silent");
    switchedOff_ = false;
    return;
  }
  Log& log = engine_.Log();
  const std::string file = source.clip.File();
  if (source.group == AudioGroup::Music) {
    Mix_Music* music = device_->Track(file, log, engine_.Assets());
    if (!music) return;
    Mix_VolumeMusic(device_->Volume(Loudness(source)));
    const bool goesOn = source.loop && device_->leftover.file == file && Mix_PlayingMusic();
    device_->leftover = {};
    if (goesOn || Mix_PlayMusic(music, source.loop ? -1 : 1) == 0) device_->track = {&source, true};
    return;
  }
  Mix_Chunk* chunk = device_->Chunk(file, log, engine_.Assets());
  const int channel = chunk ? device_->FreeChannel() : -1;
  if (channel < 0) return;  // every channel is busy: this one is timed but not heard
  Mix_Volume(channel, device_->Volume(Loudness(source)));
  if (Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0) < 0) return;
  device_->channels[channel] = {&source, true};
  source.channel_ = channel;
}

void Audio::Halt(AudioSource& source) {
  source.state_ = AudioSource::State::Stopped;
  source.framesLeft_ = 0;
  Release(source, true);
}

void Audio::Release(AudioSource& source, bool halt) {
  if (music_ == &source) music_.Reset();
  if (device_) {
    if (device_->track.owner == &source) {
      if (halt && sceneChanging_ && source.loop)
        device_->leftover = {source.clip.File(), engine_.GetTime().frame + kLeftoverFrames};
      else if (halt)
        Mix_HaltMusic();
      device_->track = {};
    }
    const int ch = source.channel_;
    if (ch >= 0 && device_->channels[ch].owner == &source) {
      // A clip that ran out by the count is left to finish its last buffer on the device.
      if (halt) Mix_HaltChannel(ch);
      device_->channels[ch] = {};
    }
  }
  source.channel_ = -1;
}

void Audio::Apply(AudioSource& source) {
  if (!device_) return;
  const bool paused =
      source.state_ == AudioSource::State::Paused || (PausesWithGame(source) && engine_.TimeScale() <= 0);
  const int volume = device_->Volume(Loudness(source));
  if (device_->track.owner == &source) {
    Mix_VolumeMusic(volume);
    if (paused != (Mix_PausedMusic() != 0)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    return;
  }
  const int ch = source.channel_;
  if (ch < 0 || device_->channels[ch].owner != &source) return;
  Mix_Volume(ch, volume);
  if (paused != (Mix_Paused(ch) != 0)) paused ? Mix_Pause(ch) : Mix_Resume(ch);
}

void Audio::SceneChanging() { sceneChanging_ = true; }

void Audio::BeginFrame() {
  sceneChanging_ = false;
  const Time& time = engine_.GetTime();
  const bool gameTimeRuns = time.deltaTime > 0;
  std::vector<Ref<AudioSource>> still;
  still.reserve(playing_.size());
  for (auto& ref : playing_) {
    AudioSource* source = ref.Get();
    if (!source || source->state_ == AudioSource::State::Stopped) continue;
    const bool counts = source->state_ == AudioSource::State::Playing && source->startFrame_ < time.frame &&
                        (gameTimeRuns || !PausesWithGame(*source));
    if (counts && --source->framesLeft_ <= 0) {
      if (source->loop) {
        source->framesLeft_ = source->clip.Frames();
      } else {
        source->state_ = AudioSource::State::Stopped;
        Release(*source, false);
        continue;
      }
    }
    still.push_back(ref);
  }
  playing_ = std::move(still);
}

void Audio::EndFrame() {
  const bool stopped = engine_.TimeScale() <= 0;
  const std::uint64_t frame = engine_.GetTime().frame;
  for (auto& ref : playing_) {
    AudioSource* source = ref.Get();
    if (!source || source->state_ == AudioSource::State::Stopped) continue;
    // Started in the frame that stopped game time: the click of the button that paused the game.
    if (stopped && source->startFrame_ == frame) source->menuSound_ = true;
    Apply(*source);
  }
  if (!device_) return;
  // A source destroyed while it played must not leave a loop sounding on.
  for (int ch = 0; ch < kMixerChannels; ++ch) {
    Device::Slot& slot = device_->channels[ch];
    if (slot.held && !slot.owner) {
      Mix_HaltChannel(ch);
      slot = {};
    }
  }
  if (device_->track.held && !device_->track.owner) {
    Mix_HaltMusic();
    device_->track = {};
  }
  if (!device_->leftover.file.empty() && frame >= device_->leftover.untilFrame) {
    if (!device_->track.held) Mix_HaltMusic();
    device_->leftover = {};
  }
}

}  // namespace engine
