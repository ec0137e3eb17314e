#include "engine/platform/http.h"

namespace engine {

Http::Http(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Http::~Http() = default;

}  // namespace engine
