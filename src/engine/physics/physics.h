#pragma once
/// The 2D physics world.

#include "engine/core/engine.h"

namespace engine {

class Physics : public System {
 public:
  Physics(Engine& engine, const EngineConfig& config);
  ~Physics() override;

 private:
  Engine& engine_;
};

}  // namespace engine
