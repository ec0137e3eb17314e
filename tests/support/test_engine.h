#pragma once
/// Engines for tests: logic only (no renderer, no audio), with every component class registered.

#include <unistd.h>

#include <memory>
#include <string>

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

/// A folder for one test's files. Tests run as parallel processes, and several checkouts may share the
/// temporary folder, so the name carries the process id.
inline std::string TempFolder(const std::string& name) {
  return ::testing::TempDir() + "/nubo-" + std::to_string(getpid()) + "-" + name;
}

inline void RunFrames(engine::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame(false);
}

}  // namespace testing_support
