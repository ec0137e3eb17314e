#pragma once
/// Non-blocking HTTP GET and POST with headers and time-outs.

#include "engine/core/engine.h"

namespace engine {

class Http : public System {
 public:
  Http(Engine& engine, const EngineConfig& config);
  ~Http() override;

 private:
  Engine& engine_;
};

}  // namespace engine
