#pragma once
/// The persistent key-value store of integers, floats and strings.

#include "engine/core/engine.h"

namespace engine {

class SettingsStore : public System {
 public:
  SettingsStore(Engine& engine, const EngineConfig& config);
  ~SettingsStore() override;

 private:
  Engine& engine_;
};

}  // namespace engine
