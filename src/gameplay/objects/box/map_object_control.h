#pragma once
/// Marks any other solid placed object.

#include "engine/core/object.h"
#include "gameplay/objects/box/i_map_object.h"

namespace nubo {

/// Marks a solid placed object that has no behaviour of its own (a stump, a sign on a post).
class MapObjectControl final : public engine::Component, public IMapObject {};

}  // namespace nubo
