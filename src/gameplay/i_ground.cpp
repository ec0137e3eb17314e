/*
 * Looks for the mark on the collider's own object first, then on the body's; either one is enough.
 */
#include "gameplay/i_ground.h"

#include "engine/physics/collider.h"

namespace nubo {

bool IsGround(const engine::Collider& other) {
  return other.GetObject().Find<IGround>() || other.BodyObject().Find<IGround>();
}

bool IsGround(const engine::Collision& hit) {
  return hit.collider.GetObject().Find<IGround>() || hit.other.Find<IGround>();
}

}  // namespace nubo
