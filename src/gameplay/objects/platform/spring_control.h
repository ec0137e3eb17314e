#pragma once
/// A spring that throws the hero, creeps and items that come down on it.

#include <string>

#include "engine/core/object.h"
#include "gameplay/hero/i_nubo_move.h"

namespace engine {
class Skeleton;
}

namespace nubo {

/// Bounces what lands on it from above: the hero by a jump of `forceNubo`, a creep by `forceEnemy`,
/// an item by `forceItem`, each applied as `forceMode` says; and plays its bounce.
class SpringControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& hit) override;

  /// The box collider's centre in the world.
  engine::Vec2 ColliderPosition() const;

 private:
  void SetAnim_Action();

  engine::Ref<engine::Skeleton> skeAnim;
  std::string animIdle = "idle", animAction = "action";
  engine::Vec2 forceNubo{0, 1};  // newton seconds with an impulse
  engine::Vec2 forceEnemy{0, 1};
  engine::Vec2 forceItem{0, 1};
  ForceMode forceMode = ForceMode::Impulse;
};

}  // namespace nubo
