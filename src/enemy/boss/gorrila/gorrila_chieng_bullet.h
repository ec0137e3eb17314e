#pragma once
/// The gorilla's gong: a spinning brass disc that flies straight through everything.

#include "enemy/boss/boss_projectile.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/render/trail_renderer.h"

namespace nubo {

class GorrilaChiengGun;

/// Flies along its own x axis, speeding up to `velocityMax`, ringing as it goes. It hurts a hero who
/// is neither dead nor mega each time it enters him and flies on; ground and enemies do not stop
/// it. Leaving its range on any side sends it back to its gun at once.
class GorrilaChiengBullet final : public BossProjectile {
 public:
  void Describe(engine::Fields& fields) override {
    fields("trailRender", trailRender);
    fields("velocityMax", velocityMax);
  }
  // Its flight is stepped each frame and again at each physics step.
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Ready to fly: not yet enabled, its trail forgotten.
  void Init();
  void Run(GorrilaChiengGun* gun, engine::Vec2 taget, float velocity, float velocityAcceleration,
           float rangeLeft, float rangeRight, float rangeTop, float rangeBot);
  /// Back to the gun, once, without a burst.
  void SetDestroy();

  engine::AudioSource* AudioSource() const;

 private:
  void Update_Move(float dt);

  engine::Ref<engine::TrailRenderer> trailRender;
  float velocityMax = 8;  // units per second
  engine::Ref<GorrilaChiengGun> bossGun;
  mutable engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace nubo
