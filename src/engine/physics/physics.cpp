#include "engine/physics/physics.h"

namespace engine {

Physics::Physics(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Physics::~Physics() = default;
int Physics::LayerIndex(const std::string& name) const { return name == "Default" ? 0 : -1; }

}  // namespace engine
