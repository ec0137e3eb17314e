#pragma once
/// What a bump from below does to what stands on a box, shared by every kind of box.

#include <vector>

#include "engine/core/object.h"

namespace nubo {

class EnemyControl;
class ItemSuper;
class NuboControl;

/// The creeps and grow items standing on a box, gathered from its contacts, and the bump's lift.
class BoxBump {
 public:
  void OnCollisionEnter(const engine::Collision& hit);
  void OnCollisionExit(const engine::Collision& hit);
  void Clear();
  /// Hits each live creep (credited to the hero who bumped, when there is one) and forgets them all;
  /// turns each grow item walking on the box.
  void AttackAll(NuboControl* nubo);

  /// Moves `object` to `target` at `velocity` units a second, a step each frame, until exactly there.
  static engine::Routine MoveTo(engine::Ref<engine::Object> object, engine::Vec2 target, float velocity);

 private:
  std::vector<engine::Ref<EnemyControl>> enemies;
  std::vector<engine::Ref<ItemSuper>> itemSupers;
};

}  // namespace nubo
