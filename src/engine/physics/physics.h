#pragma once
/// The 2D physics world.

#include <string>

#include "engine/core/engine.h"

namespace engine {

class Physics : public System {
 public:
  Physics(Engine& engine, const EngineConfig& config);
  ~Physics() override;
  /// The index of a named layer, or -1 when there is no such layer.
  int LayerIndex(const std::string& name) const;

 private:
  Engine& engine_;
};

}  // namespace engine
