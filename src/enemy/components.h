#pragma once
/// The creeps' and bosses' component classes.

#include "engine/core/engine.h"

namespace nubo {

void RegisterEnemyComponents(engine::ComponentRegistry& registry);

}  // namespace nubo
