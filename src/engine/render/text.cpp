#include "engine/render/text.h"

namespace engine {

Text::Text(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Text::~Text() = default;

}  // namespace engine
