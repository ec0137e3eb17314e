#pragma once
/// Resources loaded by path with progress: prefabs, and whatever kinds the game adds (levels).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {

/// Something loaded by path that can be built into objects, as often as wanted.
class Resource {
 public:
  virtual ~Resource() = default;
  /// Builds the objects under `parent`; null with `error` set when it cannot.
  virtual Object* Instantiate(Object* parent, std::string& error) const = 0;
};

/// A pending load. It completes after a fixed number of frames, whatever the disk, so that play is
/// the same on every machine.
class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }
  /// 0 to 1; a request held back from activation stops at kHeldProgress.
  float Progress() const;
  bool IsDone() const { return done_; }
  /// The loaded resource once done; null when loading failed (see Error).
  std::shared_ptr<const Resource> Get() const { return resource_; }
  const std::string& Error() const { return error_; }
  /// Scenes load with activation held back until the loading screen lets them in.
  void SetAllowActivation(bool allow) { allowActivation_ = allow; }
  bool AllowActivation() const { return allowActivation_; }

  static constexpr int kFrames = 6;
  static constexpr float kHeldProgress = 0.9f;

 private:
  friend class Assets;
  std::string path_;
  std::shared_ptr<const Resource> resource_;
  std::string error_;
  int frames_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
};

}  // namespace engine
