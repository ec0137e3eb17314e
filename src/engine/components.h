#pragma once
/// The engine's component classes, by the names that prefabs use.

#include "engine/core/engine.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
