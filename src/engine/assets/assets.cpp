#include "engine/assets/assets.h"

namespace engine {

Assets::Assets(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Assets::~Assets() = default;

}  // namespace engine
