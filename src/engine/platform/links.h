#pragma once
/// Opens external links.

#include "engine/core/engine.h"

namespace engine {

class Links : public System {
 public:
  Links(Engine& engine, const EngineConfig& config);
  ~Links() override;

 private:
  Engine& engine_;
};

}  // namespace engine
