#pragma once
/// The level-play component classes.

#include "engine/core/engine.h"

namespace nubo {

void RegisterGameplayComponents(engine::ComponentRegistry& registry);

}  // namespace nubo
