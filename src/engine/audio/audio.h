#pragma once
/// One-shot sounds and looping music.

#include "engine/core/engine.h"

namespace engine {

class Audio : public System {
 public:
  Audio(Engine& engine, const EngineConfig& config);
  ~Audio() override;

 private:
  Engine& engine_;
};

}  // namespace engine
