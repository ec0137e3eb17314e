#pragma once
/// Engines for tests: logic only (no renderer, no audio), with every component class registered.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/engine.h"

namespace testing_support {

inline engine::EngineConfig LogicConfig() {
  engine::EngineConfig config;
  config.graphics = false;
  config.audio = false;
  return config;
}

/// A fresh launch on a memory save; extra component classes may be registered for the test.
inline std::unique_ptr<engine::Engine> MakeLogicEngine(
    const std::function<void(engine::ComponentRegistry&)>& extra = {}) {
  auto engine = std::make_unique<engine::Engine>(LogicConfig(), [&](engine::ComponentRegistry& registry) {
    nubo::RegisterAllComponents(registry);
    if (extra) extra(registry);
  });
  nubo::PrepareEngine(*engine);
  return engine;
}

/// The folders handed out by TempFolder, removed with everything in them when the test process ends,
/// so that no run leaves files behind.
class TempFolders {
 public:
  TempFolders() = default;
  TempFolders(const TempFolders&) = delete;
  TempFolders& operator=(const TempFolders&) = delete;
  ~TempFolders() {
    for (const std::string& folder : folders_) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }
  void Add(const std::string& folder) { folders_.insert(folder); }

 private:
  std::set<std::string> folders_;
};

/// A folder for one test's files. Tests run as parallel processes, and several checkouts may share the
/// temporary folder, so the name carries the process id. It goes when the process ends.
inline std::string TempFolder(const std::string& name) {
  static TempFolders folders;
  std::string folder = ::testing::TempDir() + "/nubo-" + std::to_string(getpid()) + "-" + name;
  folders.Add(folder);
  return folder;
}

inline void RunFrames(engine::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame(false);
}

}  // namespace testing_support
