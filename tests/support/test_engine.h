#pragma once
/// Engines for tests: logic only (no renderer, no audio), with every component class registered.

#include <memory>
#include <string>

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

inline void RunFrames(engine::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame(false);
}

}  // namespace testing_support
