/*
 * Geometry shared by the trick objects: a box collider's scaled centre and size, and the
 * horizontal nearness test.
 */
#include "gameplay/objects/tricks/troll_object.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"

namespace nubo {

engine::Vec2 TrollObject::BoxCentre(const engine::Object& object, const engine::BoxCollider* box) {
  if (!box) return object.Position();
  const engine::Vec2 scale = object.LocalScale();
  return object.Position() + engine::Vec2{box->Offset().x * scale.x, box->Offset().y * scale.y};
}

engine::Vec2 TrollObject::BoxSize(const engine::Object& object, const engine::BoxCollider* box) {
  if (!box) return {};
  const engine::Vec2 scale = object.LocalScale();
  // A mirrored object has a negative scale: the size must stay positive, while the centre's offset
  // keeps the sign and flips.
  return {box->Size().x * std::abs(scale.x), box->Size().y * std::abs(scale.y)};
}

bool TrollObject::Beside(const NuboControl& nubo, float x, float width, float space) {
  const NuboPropeties* body = nubo.GetNuboPropeties();
  const float nuboWidth = body ? body->Width() : 0;
  // Widths 0.6 and 0.4 with space 0.5 reach 1.0 between middles, that distance included.
  return std::abs(nubo.Position().x - x) <= space + (nuboWidth + width) / 2;
}

}  // namespace nubo
