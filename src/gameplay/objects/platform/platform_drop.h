#pragma once
/// A one-way platform that falls away shortly after the hero lands on it, and comes back later.

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class PlatformEffector;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

class NuboControl;

/// Waits `delayDropTime` after a landing from above, sinks out of sight carrying whoever still
/// stands on it, stays away `deactiveTime`, then is back at its place.
class PlatformDrop final : public engine::Component {
 public:
  /// Units the platform sinks before it vanishes.
  static constexpr float kFallDepth = 10;

  void Describe(engine::Fields& fields) override;
  void OnDisable() override { nubo = {}; }
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;

  bool IsDrop() const { return isDrop; }

 private:
  engine::Routine Drop();
  void SetSolid(bool on);

  float delayDropTime = 0.5f;  // seconds between the landing and the fall
  float dropVelocity = 2;      // units per second
  float deactiveTime = 3;      // seconds away before it comes back
  engine::Ref<NuboControl> nubo;
  bool isDrop = false;
};

}  // namespace nubo
