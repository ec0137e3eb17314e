#pragma once
/// Asset files by path under assets/ (data) and the baked folder (atlases, audio).

#include "engine/core/engine.h"

namespace engine {

class Assets : public System {
 public:
  Assets(Engine& engine, const EngineConfig& config);
  ~Assets() override;

 private:
  Engine& engine_;
};

}  // namespace engine
