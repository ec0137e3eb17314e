#pragma once
/// Shaped, outlined text in every language, cached in a glyph atlas.

#include "engine/core/engine.h"

namespace engine {

class Text : public System {
 public:
  Text(Engine& engine, const EngineConfig& config);
  ~Text() override;

 private:
  Engine& engine_;
};

}  // namespace engine
