#pragma once
/// Device information: version, identifiers, language, region, time zone, screen.

#include "engine/core/engine.h"

namespace engine {

class Device : public System {
 public:
  Device(Engine& engine, const EngineConfig& config);
  ~Device() override;

 private:
  Engine& engine_;
};

}  // namespace engine
