#pragma once
/// Asset files by path: data under assets/ (yaml, csv), baked files (atlases, audio) in the build.
///
/// Paths are relative and use '/', without extension where the kind implies it ("prefabs/coin",
/// "art/hero"). Everything read is cached for the life of the engine; a file is parsed once.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/core/engine.h"

namespace engine {

class ReadAhead;

class Assets : public System {
 public:
  Assets(Engine& engine, const EngineConfig& config);
  ~Assets() override;

  /// Absolute path of a data file, e.g. DataPath("prefabs/coin.yaml").
  std::string DataPath(const std::string& relative) const;
  /// Absolute path of a baked file, e.g. BakedPath("art/hero.png").
  std::string BakedPath(const std::string& relative) const;
  bool DataExists(const std::string& relative) const;

  /// Files opened so far by any subsystem (data, atlas pages, fonts, sounds). Once a level plays,
  /// this should stand still: a frame that opens a file stalls.
  std::uint64_t FileOpens() const { return fileOpens_; }
  void CountFileOpen() { ++fileOpens_; }

  /// A whole data file as text, cached; nullopt with `error` set when it cannot be read.
  std::optional<std::string> ReadData(const std::string& relative, std::string& error);
  std::optional<std::string> ReadBaked(const std::string& relative, std::string& error);

  /// Prefabs (and scenes, which are prefabs) by path.
  PrefabLoader& Prefabs() { return prefabs_; }

  /// Asks for every data file under `folders` to be read and parsed on a worker, from the end of
  /// the current frame (so the first frame is not slowed by it), so that the first load of a level
  /// finds the prefabs and rigs it is built of parsed. What is loaded before the worker reaches it
  /// is read as before. A file parsed ahead is kept as it was then until loaded.
  void StartReadAhead(std::vector<std::string> folders);
  /// Blocks until that worker has read every file (at once when none runs).
  void WaitForReadAhead();
  /// Loads what a scene is built of over the frames to come, behind a title or a menu, so that
  /// going there later builds only its objects. In each frame that loads nothing else and leaves no
  /// atlas page on its way to the device, one prefab that the scene extends is warmed (see
  /// PrefabLoader::Warm), so that its art, sounds and glyphs are ready; then the scene's own file is
  /// read. Stops when the scene is built. Faults are left to be reported where they are used.
  void WarmAhead(const std::string& scene);

  /// The files parsed ahead, for the readers that take them; null when none were asked for.
  engine::ReadAhead* FilesReadAhead() { return readAhead_.get(); }

  /// How resources under a path prefix are loaded ("Level/" for levels); anything else is a prefab.
  using ResourceLoader =
      std::function<std::shared_ptr<const Resource>(const std::string& path, std::string& error)>;
  void SetResourceLoader(const std::string& prefix, ResourceLoader loader);
  /// Loads now (cached); null with `error` set when it cannot.
  std::shared_ptr<const Resource> Load(const std::string& path, std::string& error);
  /// Starts loading; the request completes after ResourceRequest::kFrames frames.
  std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

  /// Replaces the scene: every non-persistent object goes, then the scene prefab is built.
  Object* LoadScene(const std::string& path);
  /// The same behind a loading bar; with activation held back the switch waits for SetAllowActivation.
  std::shared_ptr<ResourceRequest> LoadSceneAsync(const std::string& path);
  /// The path of the scene last built.
  const std::string& SceneName() const { return sceneName_; }

  void EndFrame() override;

  /// A value parsed once from a path and kept: `Cached<Rig>("rigs/hero", [&]{ return LoadRig(...); })`.
  /// A null result is not kept, so a fixed file can be read again.
  template <class T>
  std::shared_ptr<T> Cached(const std::string& key, const std::function<std::shared_ptr<T>()>& load) {
    auto it = cache_.find(key);
    if (it != cache_.end())
      if (auto* p = std::any_cast<std::shared_ptr<T>>(&it->second)) return *p;
    auto value = load();
    if (value) cache_[key] = value;
    return value;
  }

 private:
  /// Names the scene being built, and stops warming it ahead.
  void BeginScene(const std::string& path);
  /// One step of WarmAhead, if this frame has room for it.
  void WarmStep();

  Engine& engine_;
  std::string dataDir_, bakedDir_;
  PrefabLoader prefabs_;
  std::unique_ptr<engine::ReadAhead> readAhead_;
  std::vector<std::pair<std::string, ResourceLoader>> loaders_;
  std::vector<std::shared_ptr<ResourceRequest>> pending_;
  std::vector<std::shared_ptr<ResourceRequest>> pendingScenes_;
  std::string sceneName_;
  std::string warmScene_;
  std::vector<std::string> warmQueue_;  // the next first
  std::unordered_map<std::string, std::any> cache_;
  std::unordered_map<std::string, std::string> text_;
  std::uint64_t fileOpens_ = 0;
};

}  // namespace engine
