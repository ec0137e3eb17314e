#pragma once
/// The services' component classes.

#include "engine/core/engine.h"

namespace nubo {

void RegisterServicesComponents(engine::ComponentRegistry& registry);

}  // namespace nubo
