#pragma once
/// The hero's slide into or out of a pipe, and the collisions he passes through meanwhile.

#include "engine/core/object.h"

namespace engine {
class Collider;
}

namespace nubo {

class NuboControl;

namespace PipeTrip {

/// The hero's own collider, or null.
engine::Collider* NuboCollider(const NuboControl& nubo);
/// Lets the hero pass through the pipe's collider, or makes it solid for him again.
void IgnorePipe(NuboControl& nubo, engine::Collider* pipe, bool ignore);
/// Moves the hero toward `target` each frame at the speed of his current movement model, until he is
/// there or dead.
engine::Routine SlideTo(engine::Ref<NuboControl> nubo, engine::Vec2 target);

}  // namespace PipeTrip
}  // namespace nubo
