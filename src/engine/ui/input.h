#pragma once
/// Keyboard, mouse and touch state for this frame.

#include "engine/core/engine.h"

namespace engine {

class Input : public System {
 public:
  Input(Engine& engine, const EngineConfig& config);
  ~Input() override;

 private:
  Engine& engine_;
};

}  // namespace engine
