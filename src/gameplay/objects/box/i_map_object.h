#pragma once
/// The mark of solid placed objects.

#include "gameplay/i_ground.h"

namespace nubo {

/// A solid placed object (a box, a flag): ground that bullets are never spawned inside.
class IMapObject : public IGround {};

}  // namespace nubo
