#pragma once
/// A lava ball that leaps out of its volcano again and again.

#include "engine/core/object.h"
#include "gameplay/objects/traps/trap_control.h"

namespace engine {
class ParticleSystem;
class Skeleton;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

/// Waits in its volcano (`startDelay` the first time, then `delay`), bursts out with an impulse,
/// turns head down at the top of its leap, and hides again once it has fallen below its place. The
/// burst effect plays once a cycle, 1.3 seconds before the leap.
class TrapLavaBallControl final : public TrapControl {
 public:
  static constexpr float kLavaFxLead = 1.3f;  // seconds before the leap

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  bool IsActive() const { return isActive; }

 private:
  void SetActive(bool active);
  void Update_Waiting(float dt);
  void Update_Flying();

  engine::Ref<engine::SpriteRenderer> volcanoRender;
  engine::Ref<engine::Skeleton> skeAnim;
  float startDelay = 0;      // seconds before the first leap
  float delay = 2;           // seconds between leaps
  engine::Vec2 force{0, 1};  // the leap's impulse
  engine::Ref<engine::ParticleSystem> fx_lavaExplode;
  bool canDoLavaFx = false;
  bool isActive = false;
  float timeDelay = 0;
  engine::Vec2 defaultPosition;
};

}  // namespace nubo
