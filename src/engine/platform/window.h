#pragma once
/// The window or offscreen target, and the platform event pump.

#include "engine/core/engine.h"

namespace engine {

class Window : public System {
 public:
  Window(Engine& engine, const EngineConfig& config);
  ~Window() override;

 private:
  Engine& engine_;
};

}  // namespace engine
