#pragma once
/// The toolkit's component classes.

#include "engine/core/engine.h"

namespace nubo {

void RegisterToolkitComponents(engine::ComponentRegistry& registry);

}  // namespace nubo
