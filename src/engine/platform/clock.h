#pragma once
/// The injected clock: local date and time, advancing with the frames.

#include "engine/core/engine.h"

namespace engine {

class Clock : public System {
 public:
  Clock(Engine& engine, const EngineConfig& config);
  ~Clock() override;

 private:
  Engine& engine_;
};

}  // namespace engine
