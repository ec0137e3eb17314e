#pragma once
/// The data layer's component classes.

#include "engine/core/engine.h"

namespace nubo {

void RegisterDataComponents(engine::ComponentRegistry& registry);

}  // namespace nubo
