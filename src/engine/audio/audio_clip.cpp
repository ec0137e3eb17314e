#include "engine/audio/audio_clip.h"

#include <filesystem>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::string_view kFolder = "audio/";
constexpr const char* kExtension = ".ogg";
constexpr long long kFramesPerSecond = 60;

std::shared_ptr<AudioClipInfo> ReadInfo(const std::string& path, const std::string& file,
                                        std::string& error) {
  if (!std::filesystem::is_regular_file(file)) {
    error = path + ": no baked sound at " + file + " (expected assets/" + path +
            ".abc or .sox, baked by the bake_audio target)";
    return nullptr;
  }
  int code = 0;
  stb_vorbis* vorbis = stb_vorbis_open_filename(file.c_str(), &code, nullptr);
  if (!vorbis) {
    error = path + ": " + file + " is not an Ogg Vorbis file (decoder error " + std::to_string(code) + ")";
    return nullptr;
  }
  const stb_vorbis_info format = stb_vorbis_get_info(vorbis);
  const long long samples = stb_vorbis_stream_length_in_samples(vorbis);
  stb_vorbis_close(vorbis);
  if (format.sample_rate == 0 || samples <= 0) {
    error = path + ": " + file + " holds no sound";
    return nullptr;
  }
  auto info = std::make_shared<AudioClipInfo>();
  info->file = file;
  info->seconds = static_cast<double>(samples) / format.sample_rate;
  // Whole frames, rounded up in integers so that a clip of exactly n frames lasts n.
  info->frames = static_cast<int>((samples * kFramesPerSecond + format.sample_rate - 1) / format.sample_rate);
  return info;
}
}  // namespace

bool AudioClip::Resolve(Assets& assets, const std::string& path, std::string& error) {
  path_ = path;
  info_.reset();
  if (path.empty()) return true;
  if (!path.starts_with(kFolder) || path.size() == kFolder.size()) {
    error = "'" + path + "' is not a sound: expected a path under audio/, like audio/coin";
    return false;
  }
  const std::string file = assets.BakedPath(path + kExtension);
  info_ = assets.Cached<const AudioClipInfo>("clip:" + path, [&]() -> std::shared_ptr<const AudioClipInfo> {
    assets.CountFileOpen();
    return ReadInfo(path, file, error);
  });
  return info_ != nullptr;
}

AudioClip AudioClip::Load(const std::string& path) {
  Engine& engine = Engine::Current();
  AudioClip clip;
  std::string error;
  if (!clip.Resolve(engine.Assets(), path, error)) engine.Log().Error(error);
  return clip;
}

}  // namespace engine
