#pragma once
/// Draws sprites, texts, trails, particles and UI in sorted batches.

#include "engine/core/engine.h"

namespace engine {

class Renderer : public System {
 public:
  Renderer(Engine& engine, const EngineConfig& config);
  ~Renderer() override;
  /// Draws the frame to the window or the offscreen target.
  void Draw();

 private:
  Engine& engine_;
};

}  // namespace engine
