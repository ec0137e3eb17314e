#pragma once
/// The screens layer's component classes.

#include "engine/core/engine.h"

namespace nubo {

void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace nubo
