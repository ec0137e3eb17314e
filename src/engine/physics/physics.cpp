#include "engine/physics/physics.h"

namespace engine {

Physics::Physics(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Physics::~Physics() = default;

}  // namespace engine
