#pragma once
/// Advances every skeleton each frame.

#include "engine/core/engine.h"

namespace engine {

class Animation : public System {
 public:
  Animation(Engine& engine, const EngineConfig& config);
  ~Animation() override;

 private:
  Engine& engine_;
};

}  // namespace engine
