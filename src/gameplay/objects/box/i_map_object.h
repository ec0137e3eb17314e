#pragma once
/// The mark of solid placed objects.

#include "gameplay/i_ground.h"

namespace nubo {

/// A solid object placed in a room (a box, a flag): ground that bullets are never spawned inside.
class IMapObject : public IGround {};

}  // namespace nubo
