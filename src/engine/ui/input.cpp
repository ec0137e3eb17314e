#include "engine/ui/input.h"

namespace engine {

Input::Input(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Input::~Input() = default;

}  // namespace engine
