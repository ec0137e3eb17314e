#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::string_view kFolder = "audio/";
constexpr const char* kExtension = ".ogg";
constexpr long long kFramesPerSecond = 60;

// An Ogg page's fixed header: "OggS", version, flags, granule position (8 bytes, little endian),
// stream serial, page number, checksum, and the count of segment lengths that follow it.
constexpr std::size_t kPageHeader = 27;
constexpr std::size_t kGranuleAt = 6;
constexpr std::size_t kSegmentsAt = 26;
constexpr unsigned char kLastPage = 0x04;  // flag of a stream's last page
// The largest page: its header and 255 segments of 255 bytes.
constexpr std::size_t kLargestPage = kPageHeader + 255 + std::size_t{255} * 255;
// Vorbis's first packet: type 1, "vorbis", version (4 bytes), channels (1), sample rate (4).
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr std::size_t kRateAt = 12;
constexpr std::size_t kIdentificationBytes = kRateAt + 4;

std::uint64_t LittleEndian(const unsigned char* at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}

bool IsPage(const std::string& bytes, std::size_t at) {
  return bytes.compare(at, 4, "OggS") == 0 && at + kPageHeader <= bytes.size() && bytes[at + 4] == 0;
}

/// The sample rate and length of an Ogg Vorbis stream, from its first page and its last: the last
/// page's granule position is the count of samples. Opening a decoder for this builds its codebooks,
/// a millisecond or more for each of the dozens of sounds a level names.
bool ReadLength(const std::string& file, unsigned& rate, long long& samples) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in.tellg();
  if (!in || size < static_cast<std::streamoff>(kPageHeader)) return false;
  const auto read = [&](std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    in.seekg(from);
    in.read(bytes.data(), count);
    return in ? bytes : std::string();
  };
  // The first page holds the identification packet alone.
  const std::string first = read(0, std::min<std::streamoff>(size, kLargestPage));
  if (!IsPage(first, 0)) return false;
  const std::size_t packet = kPageHeader + static_cast<unsigned char>(first[kSegmentsAt]);
  if (packet + kIdentificationBytes > first.size() ||
      first.compare(packet, kIdentification.size(), kIdentification))
    return false;
  rate = static_cast<unsigned>(
      LittleEndian(reinterpret_cast<const unsigned char*>(&first[packet + kRateAt]), 4));

  // The last page is the one that ends the file and says so.
  const std::streamoff tailStart =
      std::max<std::streamoff>(0, size - static_cast<std::streamoff>(kLargestPage));
  const std::string tail = read(tailStart, size - tailStart);
  for (std::size_t at = tail.size() - kPageHeader + 1; at-- > 0;) {
    if (!IsPage(tail, at)) continue;
    const auto* page = reinterpret_cast<const unsigned char*>(&tail[at]);
    const std::size_t segments = page[kSegmentsAt];
    if (at + kPageHeader + segments > tail.size()) continue;
    std::size_t length = kPageHeader + segments;
    for (std::size_t i = 0; i < segments; ++i) length += page[kPageHeader + i];
    if (at + length != tail.size() || !(page[5] & kLastPage)) continue;
    samples = static_cast<long long>(LittleEndian(page + kGranuleAt, 8));
    return true;
  }
  return false;
}

std::shared_ptr<AudioClipInfo> ReadInfo(const std::string& path, const std::string& file,
                                        std::string& error) {
  if (!std::filesystem::is_regular_file(file)) {
    error = path + ": no baked sound at " + file + " (expected assets/" + path +
            ".abc or .sox, baked by the bake_audio target)";
    return nullptr;
  }
  unsigned rate = 0;
  long long samples = 0;
  if (!ReadLength(file, rate, samples)) {
    error = path + ": " + file + " is not an Ogg Vorbis file";
    return nullptr;
  }
  if (rate == 0 || samples <= 0) {
    error = path + ": " + file + " holds no sound";
    return nullptr;
  }
  auto info = std::make_shared<AudioClipInfo>();
  info->file = file;
  info->seconds = static_cast<double>(samples) / rate;
  // Whole frames, rounded up in integers so that a clip of exactly n frames lasts n.
  info->frames = static_cast<int>((samples * kFramesPerSecond + rate - 1) / rate);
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
