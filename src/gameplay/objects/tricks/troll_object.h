#pragma once
/// The base of the trick objects: room objects that wait for the hero and then surprise him.

#include "engine/core/math.h"
#include "gameplay/tmp_object.h"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

namespace nubo {

/// A trick object. The room initialises it; each kind sets itself up in `Init_Troll`.
class TrollObject : public TmpObject {
 protected:
  void Init_Child() override { Init_Troll(); }
  virtual void Init_Troll() = 0;

  /// The middle of a box collider in the world, its offset scaled by the object's scale.
  static engine::Vec2 BoxCentre(const engine::Object& object, const engine::BoxCollider* box);
  /// A box collider's size scaled by the object's scale.
  static engine::Vec2 BoxSize(const engine::Object& object, const engine::BoxCollider* box);
  /// Whether the hero's middle is within `space` plus half of both widths of `x`, horizontally.
  static bool Beside(const NuboControl& nubo, float x, float width, float space);
};

}  // namespace nubo
