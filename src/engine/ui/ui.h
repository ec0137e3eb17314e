#pragma once
/// Canvases, the hit test and pointer events.

#include "engine/core/engine.h"

namespace engine {

class Ui : public System {
 public:
  Ui(Engine& engine, const EngineConfig& config);
  ~Ui() override;

 private:
  Engine& engine_;
};

}  // namespace engine
