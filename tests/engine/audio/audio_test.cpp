#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <thread>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mix_limiter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr int kPlenty = 10000;  // frames; far more than any test clip lasts

EngineConfig LogicConfig() {
  EngineConfig cfg;
  cfg.graphics = false;
  cfg.audio = false;
  return cfg;
}

/// An engine with the real mixer on SDL's dummy driver, which plays to nowhere at the wall clock's pace.
EngineConfig DeviceConfig() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EngineConfig cfg;
  cfg.graphics = false;
  return cfg;
}

AudioClip Clip(Engine& engine, const std::string& path) {
  AudioClip clip;
  std::string error;
  EXPECT_TRUE(clip.Resolve(engine.Assets(), path, error)) << error;
  return clip;
}

AudioSource& Source(Engine& engine, const std::string& path, AudioGroup group = AudioGroup::Sound) {
  auto& source = engine.CreateObject(path).Add<AudioSource>();
  source.SetGroup(group);
  source.SetClip(Clip(engine, path));
  return source;
}

int FramesUntilSilent(Engine& engine, const AudioSource& source, int limit = kPlenty) {
  int frames = 0;
  while (source.IsPlaying() && frames < limit) {
    engine.RunFrame(false);
    ++frames;
  }
  return frames;
}

/// The mixer channel that plays now, or -1.
int PlayingChannel() {
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch)) return ch;
  return -1;
}

TEST(AudioClip, LengthsComeFromTheBakedFiles) {
  Engine engine(LogicConfig());
  for (const char* effect : {"audio/jump", "audio/coin", "audio/stomp", "audio/click", "audio/hurt"}) {
    const AudioClip clip = Clip(engine, effect);
    EXPECT_GT(clip.Length(), 0.02f) << effect;
    EXPECT_LT(clip.Length(), 1.f) << effect << ": effects are short";
    EXPECT_EQ(clip.Frames(), static_cast<int>(std::ceil(clip.Length() * 60 - 1e-3))) << effect;
  }

  // A loop lasts exactly its bars: the reverb tail is folded onto the start, not left hanging at the end.
  std::ifstream abc(engine.Assets().DataPath("audio/forest_theme.abc"));
  std::stringstream text;
  text << abc.rdbuf();
  std::smatch tempo, meter;
  const std::string tune = text.str();
  ASSERT_TRUE(std::regex_search(tune, tempo, std::regex(R"(\nQ:1/4=(\d+))")));
  ASSERT_TRUE(std::regex_search(tune, meter, std::regex(R"(\nM:(\d+)/4)")));
  const double bar = std::stod(meter[1]) * 60.0 / std::stod(tempo[1]);
  const AudioClip theme = Clip(engine, "audio/forest_theme");
  const double bars = theme.Length() / bar;
  EXPECT_GE(bars, 8);
  EXPECT_NEAR(bars, std::round(bars), 0.5 / 44100 / bar) << theme.Length() << " s";
  // A clip of a whole number of frames is not rounded up to one more.
  EXPECT_EQ(theme.Frames(), static_cast<int>(std::lround(theme.Length() * 60)));
}

// A length is read from the file's first and last pages, not from a decoder; play counts frames from
// it, so it must be the decoder's own to the sample, for every sound the game ships. A file cut short
// has lost its last page and is no sound.
TEST(AudioClip, EveryBakedSoundLastsWhatItsDecoderCounts) {
  Engine engine(LogicConfig());
  const std::filesystem::path folder = engine.Assets().BakedPath("audio");
  int sounds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ogg") continue;
    const std::string path = "audio/" + entry.path().stem().string();
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(entry.path().c_str(), &code, nullptr);
    ASSERT_NE(vorbis, nullptr) << path;
    const double seconds = static_cast<double>(stb_vorbis_stream_length_in_samples(vorbis)) /
                           stb_vorbis_get_info(vorbis).sample_rate;
    stb_vorbis_close(vorbis);
    EXPECT_EQ(Clip(engine, path).Length(), static_cast<float>(seconds)) << path;
    ++sounds;
  }
  EXPECT_GT(sounds, 0);

  const auto cut = std::filesystem::temp_directory_path() / "audio_clip_cut";
  std::filesystem::create_directories(cut / "audio");
  std::ifstream whole(folder / "coin.ogg", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
  std::ofstream(cut / "audio/coin.ogg", std::ios::binary) << bytes.substr(0, bytes.size() - 10);
  EngineConfig cfg = LogicConfig();
  cfg.bakedDir = cut.string();
  Engine cutEngine(cfg);
  AudioClip clip;
  std::string error;
  EXPECT_FALSE(clip.Resolve(cutEngine.Assets(), "audio/coin", error));
  EXPECT_NE(error.find("not an Ogg Vorbis file"), std::string::npos) << error;
  std::filesystem::remove_all(cut);
}

TEST(AudioClip, TheThemeLoopsWithoutAGapOrAClick) {
  Engine engine(LogicConfig());
  const AudioClip theme = Clip(engine, "audio/forest_theme");
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_filename(theme.File().c_str(), &channels, &rate, &decoded);
  ASSERT_GT(frames, 0);
  const std::vector<short> pcm(decoded, decoded + static_cast<std::size_t>(frames) * channels);
  std::free(decoded);

  const int edge = rate / 20;  // 50 ms at each end
  for (int c = 0; c < channels; ++c) {
    auto at = [&](int i) { return static_cast<double>(pcm[static_cast<std::size_t>(i) * channels + c]); };
    // The step across the wrap should look like the steps within 2 ms on either side of it; a cut
    // reverb tail makes it many times larger.
    const int near = rate / 500;
    double steps = 0, start = 0, end = 0;
    for (int i = 1; i < near; ++i)
      steps += std::abs(at(i) - at(i - 1)) + std::abs(at(frames - i) - at(frames - 1 - i));
    for (int i = 0; i < edge; ++i) {
      start += at(i) * at(i);
      end += at(frames - 1 - i) * at(frames - 1 - i);
    }
    const double meanStep = steps / (2.0 * (near - 1));
    EXPECT_LT(std::abs(at(0) - at(frames - 1)), 4 * meanStep) << "a click where the loop wraps";
    const double quiet = 100.0 * 100.0 * edge;  // about -50 dB
    EXPECT_GT(start, quiet) << "silence at the start of the loop";
    EXPECT_GT(end, quiet) << "silence at the end of the loop";
  }
}

TEST(AudioClip, ReportsWhatIsMissingAndWhy) {
  const auto baked = std::filesystem::temp_directory_path() / "audio_clip_test";
  std::filesystem::create_directories(baked / "audio");
  std::ofstream(baked / "audio/noise.ogg") << "not a sound at all";
  EngineConfig cfg = LogicConfig();
  cfg.bakedDir = baked.string();
  Engine engine(cfg);

  struct Case {
    const char* path;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"audio/nothing", {(baked / "audio/nothing.ogg").string(), "assets/audio/nothing.abc", "bake_audio"}},
      {"audio/noise", {(baked / "audio/noise.ogg").string(), "not an Ogg Vorbis file"}},
      {"art/hero", {"art/hero", "expected a path under audio/"}},
      {"audio/", {"expected a path under audio/"}},
  };
  for (const Case& c : cases) {
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(clip.Resolve(engine.Assets(), c.path, error)) << c.path;
    EXPECT_FALSE(clip.Loaded());
    EXPECT_EQ(clip.Frames(), 0);
    for (const std::string& word : c.mentions) EXPECT_NE(error.find(word), std::string::npos) << error;
  }

  // An empty path is no clip, not an error; playing it ends at once.
  AudioClip none;
  std::string error;
  EXPECT_TRUE(none.Resolve(engine.Assets(), "", error));
  auto& source = engine.CreateObject("silent").Add<AudioSource>();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  std::filesystem::remove_all(baked);
}

TEST(AudioSource, PlaysForItsClipsFramesThenStops) {
  Engine engine(LogicConfig());
  AudioSource& coin = Source(engine, "audio/coin");
  const int frames = coin.Clip().Frames();
  ASSERT_GT(frames, 1);

  coin.Play();
  EXPECT_EQ(FramesUntilSilent(engine, coin), frames);

  // Playing again restarts the count; Stop ends it at once.
  coin.Play();
  engine.RunFrame(false);
  coin.Play();
  EXPECT_EQ(FramesUntilSilent(engine, coin), frames);
  coin.Play();
  coin.Stop();
  EXPECT_FALSE(coin.IsPlaying());

  // A pause holds the place and reads as not playing; the rest plays after it.
  coin.Play();
  for (int i = 0; i < 3; ++i) engine.RunFrame(false);
  coin.Pause();
  EXPECT_FALSE(coin.IsPlaying());
  for (int i = 0; i < 50; ++i) engine.RunFrame(false);
  EXPECT_TRUE(coin.IsPaused());
  coin.Unpause();
  EXPECT_EQ(FramesUntilSilent(engine, coin), frames - 3);

  // A loop plays on past its length until stopped.
  coin.SetLoop(true);
  coin.Play();
  EXPECT_EQ(FramesUntilSilent(engine, coin, frames * 3), frames * 3);
  coin.Stop();
  EXPECT_FALSE(coin.IsPlaying());
}

TEST(AudioSource, FollowsItsObjectsLife) {
  Engine engine(DeviceConfig());
  ASSERT_TRUE(engine.Audio().HasDevice());
  Object& holder = engine.CreateObject("holder");
  holder.SetActive(false);
  auto& source = holder.Add<AudioSource>();
  source.SetClip(Clip(engine, "audio/jump"));
  source.SetLoop(true);
  source.SetPlayOnAwake(true);
  source.Play();  // not while inactive
  EXPECT_FALSE(source.IsPlaying());

  holder.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GE(PlayingChannel(), 0);
  holder.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(PlayingChannel(), -1);

  // A looping sound dies with its object, and the engine forgets it without touching it.
  holder.SetActive(true);
  engine.RunFrame(false);
  holder.Destroy();
  engine.RunFrame(false);
  engine.RunFrame(false);
  EXPECT_EQ(PlayingChannel(), -1);
}

TEST(AudioSource, IsSetUpByAPrefab) {
  auto engine = testing_support::MakeLogicEngine();
  PrefabLoader& loader = engine->Assets().Prefabs();
  std::string error;
  auto prefab = loader.Parse(R"(
components:
  AudioSource: {clip: audio/forest_theme, volume: 0.4, loop: true, playOnAwake: true, group: Music}
)",
                             "room.yaml", error);
  ASSERT_TRUE(prefab) << error;
  Object* room = loader.Instantiate(*prefab, nullptr, error);
  ASSERT_TRUE(room) << error;
  auto* music = room->Find<AudioSource>();
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(engine->Audio().Music(), music);
  EXPECT_EQ(music->Clip().Frames(), Clip(*engine, "audio/forest_theme").Frames());
  EXPECT_FLOAT_EQ(music->Volume(), 0.4f);

  // A clip that was never baked fails the prefab with the file it looked for.
  engine->Log().SetEcho(false);
  auto broken = loader.Parse("components: {AudioSource: {clip: audio/missing}}", "broken.yaml", error);
  const bool built = broken && loader.Instantiate(*broken, nullptr, error);
  EXPECT_FALSE(built);
  EXPECT_NE(error.find("audio/missing.ogg"), std::string::npos) << error;
}

/// Plays its clip from inside a frame and may stop game time in the same frame, as a pause button does.
class PressInFrame final : public Component {
 public:
  AudioSource* source = nullptr;
  bool play = false, stopTime = false;
  void Update() override {
    if (play) source->Play();
    if (stopTime) GetEngine().SetTimeScale(0);
    play = stopTime = false;
  }
};

TEST(AudioSource, GameSoundsStandStillWithGameTimeAndMenuSoundsPlayOn) {
  enum class When { BeforeTheStop, InTheStoppingFrame, WhileStopped };
  struct Case {
    const char* name;
    AudioGroup group;
    bool unscaled;
    When when;
    bool playsOn;
  };
  const Case cases[] = {
      {"a sound heard as the game pauses waits for the game", AudioGroup::Sound, false, When::BeforeTheStop,
       false},
      {"the click of the pause button", AudioGroup::Sound, false, When::InTheStoppingFrame, true},
      {"a sound of the pause screen", AudioGroup::Sound, false, When::WhileStopped, true},
      {"a sound marked unscaled", AudioGroup::Sound, true, When::BeforeTheStop, true},
      {"music", AudioGroup::Music, false, When::BeforeTheStop, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine(LogicConfig());
    AudioSource& source = Source(engine, "audio/hurt", c.group);
    source.SetUnscaled(c.unscaled);
    auto& button = engine.CreateObject("button").Add<PressInFrame>();
    button.source = &source;
    const int frames = source.Clip().Frames();
    engine.RunFrame(false);

    switch (c.when) {
      case When::BeforeTheStop:
        source.Play();
        engine.RunFrame(false);
        button.stopTime = true;
        break;
      case When::InTheStoppingFrame:
        button.play = button.stopTime = true;
        break;
      case When::WhileStopped:
        engine.SetTimeScale(0);
        engine.RunFrame(false);
        button.play = true;
        break;
    }
    engine.RunFrame(false);
    ASSERT_EQ(engine.TimeScale(), 0);
    const int heard = FramesUntilSilent(engine, source, frames * 4);
    if (c.playsOn) {
      EXPECT_LE(heard, frames);
      EXPECT_FALSE(source.IsPlaying());
    } else {
      EXPECT_TRUE(source.IsPlaying());
      engine.SetTimeScale(1);
      EXPECT_EQ(FramesUntilSilent(engine, source), frames - 2) << "it goes on where it stood";
    }
  }
}

TEST(Audio, OneMusicAtATime) {
  Engine engine(LogicConfig());
  AudioSource& room = Source(engine, "audio/forest_theme", AudioGroup::Music);
  AudioSource& boss = Source(engine, "audio/forest_theme", AudioGroup::Music);
  room.SetLoop(true);
  room.Play();
  EXPECT_EQ(engine.Audio().Music(), &room);
  boss.Play();
  EXPECT_FALSE(room.IsPlaying());
  EXPECT_EQ(engine.Audio().Music(), &boss);
  boss.Stop();
  EXPECT_EQ(engine.Audio().Music(), nullptr);
}

// A scene that goes leaves its looping tune sounding for a moment: the next scene's music goes on
// with it when it is the same tune, starts afresh when it is another, and the tune stops when no
// scene takes it up.
TEST(Audio, TheSameTuneGoesOnOverASceneSwitch) {
  Engine engine(DeviceConfig());
  ASSERT_TRUE(engine.Audio().HasDevice());
  const auto play = [&](const char* clip) {
    AudioSource& music = Source(engine, clip, AudioGroup::Music);
    music.SetLoop(true);
    music.Play();
  };
  play("audio/home_theme");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const double played = Mix_GetMusicPosition(nullptr);
  ASSERT_GT(played, 0.1);

  engine.ClearScene();
  engine.RunFrame(false);
  EXPECT_TRUE(Mix_PlayingMusic()) << "left sounding";
  play("audio/home_theme");
  EXPECT_GE(Mix_GetMusicPosition(nullptr), played) << "went on, not started again";

  engine.ClearScene();
  engine.RunFrame(false);
  play("audio/forest_theme");
  EXPECT_LT(Mix_GetMusicPosition(nullptr), played) << "another tune starts at its beginning";

  engine.ClearScene();
  for (int frame = 0; frame < 60; ++frame) engine.RunFrame(false);
  EXPECT_FALSE(Mix_PlayingMusic()) << "no scene took it up";
}

TEST(Audio, GroupsSetVolumeMuteAndPauseOnTheDevice) {
  Engine engine(DeviceConfig());
  ASSERT_TRUE(engine.Audio().HasDevice()) << "SDL's dummy audio driver should open";
  Audio& audio = engine.Audio();
  // Every channel is mixed at the headroom, which the limiter makes up for after the mix.
  const int full = static_cast<int>(MIX_MAX_VOLUME * kMixHeadroom);

  AudioSource& coin = Source(engine, "audio/coin");
  coin.SetLoop(true);  // keeps its channel for as long as the test looks
  coin.SetVolume(0.5f);
  audio.SetVolume(AudioGroup::Sound, 0.5f);
  coin.Play();
  const int ch = PlayingChannel();
  ASSERT_GE(ch, 0);
  EXPECT_EQ(Mix_Volume(ch, -1), full / 4);

  AudioSource& theme = Source(engine, "audio/forest_theme", AudioGroup::Music);
  theme.SetLoop(true);
  theme.Play();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), full) << "the music's volume is its own";

  audio.SetMuted(AudioGroup::Sound, true);
  EXPECT_EQ(Mix_Volume(ch, -1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), full);
  EXPECT_TRUE(coin.IsPlaying()) << "a muted sound still counts";
  audio.SetMuted(AudioGroup::Sound, false);
  audio.SetMuted(AudioGroup::Music, true);
  EXPECT_EQ(Mix_Volume(ch, -1), full / 4);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio.SetMuted(AudioGroup::Music, false);
  coin.SetMute(true);
  EXPECT_EQ(Mix_Volume(ch, -1), 0);
  coin.SetMute(false);

  // Game time stops: the game sound pauses on the device, the music does not.
  engine.SetTimeScale(0);
  engine.RunFrame(false);
  EXPECT_TRUE(Mix_Paused(ch));
  EXPECT_FALSE(Mix_PausedMusic());
  theme.Pause();
  EXPECT_TRUE(Mix_PausedMusic());
  engine.SetTimeScale(1);
  engine.RunFrame(false);
  EXPECT_FALSE(Mix_Paused(ch));
  theme.Unpause();
  EXPECT_FALSE(Mix_PausedMusic());

  coin.Stop();
  theme.Stop();
  EXPECT_EQ(PlayingChannel(), -1);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(Audio, WithoutADeviceIsSilentAndSaysSoOnce) {
  struct Case {
    const char* name;
    bool audio;
    LogLevel level;
  };
  const Case cases[] = {{"no device", true, LogLevel::Warning}, {"audio off", false, LogLevel::Info}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EngineConfig cfg = LogicConfig();
    cfg.audio = c.audio;
    Engine engine(cfg);
    engine.Log().SetEcho(false);
    EXPECT_FALSE(engine.Audio().HasDevice());

    AudioSource& jump = Source(engine, "audio/jump");
    AudioSource& theme = Source(engine, "audio/forest_theme", AudioGroup::Music);
    theme.SetLoop(true);
    theme.Play();
    jump.Play();
    jump.Play();
    engine.Audio().SetMuted(AudioGroup::Sound, true);
    EXPECT_EQ(FramesUntilSilent(engine, jump), jump.Clip().Frames());
    EXPECT_TRUE(theme.IsPlaying());

    int said = 0;
    for (const auto& line : engine.Log().Lines())
      if (line.text.find("sounds are timed but silent") != std::string::npos) {
        ++said;
        EXPECT_EQ(line.level, c.level);
      }
    EXPECT_EQ(said, 1);
    EXPECT_EQ(engine.Log().ErrorCount(), 0u);
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
