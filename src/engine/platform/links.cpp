#include "engine/platform/links.h"

namespace engine {

Links::Links(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Links::~Links() = default;

}  // namespace engine
