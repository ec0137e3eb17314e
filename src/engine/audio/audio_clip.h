#pragma once
/// A baked sound, named "audio/<name>" and read from the baked folder as audio/<name>.ogg.

#include <memory>
#include <string>

#include "engine/core/fields.h"

namespace engine {

/// What is known of a baked sound without opening a device.
struct AudioClipInfo {
  std::string file;  // absolute path of the Ogg Vorbis file
  double seconds = 0;
  int frames = 0;  // game frames it lasts, rounded up: whether it still plays is counted in these
};

/// A reference to a baked sound. Its length comes from the file itself, so timing never waits on a device.
class AudioClip final : public AssetRefBase {
 public:
  bool Resolve(Assets& assets, const std::string& path, std::string& error) override;

  /// Resolved and readable.
  bool Loaded() const { return info_ != nullptr; }
  /// Seconds; 0 for an empty or unresolved clip.
  float Length() const { return info_ ? static_cast<float>(info_->seconds) : 0.f; }
  int Frames() const { return info_ ? info_->frames : 0; }
  /// The baked file; empty when unresolved.
  std::string File() const { return info_ ? info_->file : std::string(); }

  /// Loads a clip by path for code that has no field to hold it; logs the error and gives an empty clip.
  static AudioClip Load(const std::string& path);

 private:
  std::shared_ptr<const AudioClipInfo> info_;
};

}  // namespace engine
