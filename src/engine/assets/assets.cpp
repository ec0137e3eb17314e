/*
 * Reads data and baked files, loads resources by path and switches scenes. Load is the common
 * route: it picks a registered loader by prefix or falls back to prefabs. Asynchronous requests
 * only queue up; EndFrame loads them, counts their frames and then swaps in finished scenes, so it
 * has to run every frame for them to progress. Frames with no requests waiting are used to warm
 * the parts of an expected scene, one at a time.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/read_ahead.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
}  // namespace

Assets::Assets(Engine& engine, const EngineConfig& config)
    : engine_(engine), dataDir_(config.assetDir), bakedDir_(config.bakedDir), prefabs_(engine) {}
Assets::~Assets() = default;

// Only the first call counts; the folders of a later one are ignored. Reading begins at EndFrame.
void Assets::StartReadAhead(std::vector<std::string> folders) {
  if (!readAhead_) readAhead_ = std::make_unique<engine::ReadAhead>(dataDir_, std::move(folders));
}

void Assets::WaitForReadAhead() {
  if (readAhead_) readAhead_->Wait();
}

std::string Assets::DataPath(const std::string& relative) const { return dataDir_ + "/" + relative; }
std::string Assets::BakedPath(const std::string& relative) const { return bakedDir_ + "/" + relative; }
bool Assets::DataExists(const std::string& relative) const {
  return std::filesystem::is_regular_file(DataPath(relative));
}

// Only successful reads are kept, so a missing file is tried again at the next call.
std::optional<std::string> Assets::ReadData(const std::string& relative, std::string& error) {
  const std::string key = "data:" + relative;
  if (auto it = text_.find(key); it != text_.end()) return it->second;
  CountFileOpen();
  auto text = ReadFile(DataPath(relative), error);
  if (text) text_[key] = *text;
  return text;
}

std::optional<std::string> Assets::ReadBaked(const std::string& relative, std::string& error) {
  CountFileOpen();
  return ReadFile(BakedPath(relative), error);
}

float ResourceRequest::Progress() const {
  if (done_) return 1;
  const float p = static_cast<float>(frames_) / static_cast<float>(kFrames);
  // While activation is held back, the frame count can reach its limit but the reported progress
  // stops at kHeldProgress.
  return allowActivation_ ? p : std::min(p, kHeldProgress);
}

void Assets::SetResourceLoader(const std::string& prefix, ResourceLoader loader) {
  loaders_.emplace_back(prefix, std::move(loader));
}

std::shared_ptr<const Resource> Assets::Load(const std::string& path, std::string& error) {
  // The first match in order of registration wins, so a longer prefix such as "a/b/" must be
  // registered before "a/".
  for (const auto& entry : loaders_)
    if (path.starts_with(entry.first))
      return Cached<const Resource>("resource:" + path, [&] { return entry.second(path, error); });
  return prefabs_.Load(path, error);
}

std::shared_ptr<ResourceRequest> Assets::LoadAsync(const std::string& path) {
  auto request = std::make_shared<ResourceRequest>(path);
  pending_.push_back(request);
  return request;
}

Object* Assets::LoadScene(const std::string& path) {
  std::string error;
  // Loaded before anything is cleared, so a scene that fails to load leaves the current one
  // standing.
  auto scene = Load(path, error);
  if (!scene) {
    engine_.Log().Error(error);
    return nullptr;
  }
  engine_.ClearScene();
  BeginScene(path);
  Object* root = scene->Instantiate(nullptr, error);
  if (!root) engine_.Log().Error(error);
  return root;
}

std::shared_ptr<ResourceRequest> Assets::LoadSceneAsync(const std::string& path) {
  auto request = LoadAsync(path);
  // The request sits in both lists: pending_ gets it loaded, and pendingScenes_ gets it
  // instantiated once done.
  pendingScenes_.push_back(request);
  return request;
}

void Assets::WarmAhead(const std::string& scene) {
  warmScene_ = scene;
  warmQueue_ = prefabs_.Extended(scene);
  warmQueue_.push_back(scene);
  // WarmStep takes from the back, so reversing restores the order: parts A, B and scene S are
  // stored as S, B, A and taken as A, B, S. The scene must come last, when its parts are ready.
  std::reverse(warmQueue_.begin(), warmQueue_.end());
}

void Assets::BeginScene(const std::string& path) {
  sceneName_ = path;
  // Once the warmed scene itself begins, the rest of its queue has no use; starting another scene
  // leaves the queue alone.
  if (path == warmScene_) warmQueue_.clear();
}

void Assets::WarmStep() {
  // Warming gives way to requested work. A request whose activation is held back stays in pending_
  // and so pauses warming too.
  if (warmQueue_.empty() || !pending_.empty() || !pendingScenes_.empty() ||
      engine_.Renderer().PagesOnTheirWay())
    return;
  const std::string path = std::move(warmQueue_.back());
  warmQueue_.pop_back();
  if (path == warmScene_) {
    std::string error;
    // Only read: its parts were warmed one a frame, and building it whole would take a frame as
    // long as all of them.
    Load(path, error);
  } else {
    prefabs_.Warm({path});
  }
}

void Assets::EndFrame() {
  // Files are parsed ahead from the end of the first frame, which they would only slow.
  if (readAhead_) readAhead_->Begin();
  WarmStep();
  // Advance by index: finishing a request may start another.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    ResourceRequest& r = *pending_[i];
    if (r.done_) continue;
    if (r.frames_ == 0) {
      // The load happens whole, within this call; the remaining frames are only counted. A failed
      // request still runs to done, with a null resource_.
      r.resource_ = Load(r.path_, r.error_);
      if (!r.resource_) engine_.Log().Error(r.error_);
    }
    if (r.frames_ < ResourceRequest::kFrames) ++r.frames_;
    if (r.frames_ >= ResourceRequest::kFrames && r.allowActivation_) r.done_ = true;
  }
  std::erase_if(pending_, [](const auto& r) { return r->done_; });
  for (std::size_t i = 0; i < pendingScenes_.size(); ++i) {
    // A copy of the pointer, as the erase below drops the list's own and instantiating may add to
    // the list.
    auto request = pendingScenes_[i];
    if (!request->done_) continue;
    pendingScenes_.erase(pendingScenes_.begin() + static_cast<std::ptrdiff_t>(i));
    // At index 0 this wraps round, and the loop's increment brings it back to 0, the element that
    // moved into the gap.
    --i;
    // A failed load was logged above; the current scene stays.
    if (!request->resource_) continue;
    engine_.ClearScene();
    BeginScene(request->path_);
    std::string error;
    if (!request->resource_->Instantiate(nullptr, error)) engine_.Log().Error(error);
  }
}

}  // namespace engine
