#pragma once
/// The grow item.

#include "engine/core/object.h"

namespace nubo {

/// Makes a small hero big; the hero's bullets pass through it.
class ItemSuper final : public engine::Component {};

}  // namespace nubo
