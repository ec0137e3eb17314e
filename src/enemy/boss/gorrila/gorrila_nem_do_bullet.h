#pragma once
/// The heavy thing the gorilla hurls from its pile: a log, a rock or a crate.

#include "enemy/boss/boss_projectile.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace nubo {

class GorrilaNemDoGun;

/// Waits in the gorilla's hand until thrown, then flies along its own x axis, speeding up to
/// `velocityMax`, and bursts on a hero who is neither dead nor mega (hurting him), on ground, or
/// when it leaves its range by a side or the top. Enemies and a mega or dead hero are passed.
class GorrilaNemDoBullet final : public BossProjectile {
 public:
  void Describe(engine::Fields& fields) override {
    fields("spriteRenderer", spriteRenderer);
    fields("explosionEffect", explosionEffect);
    fields("clipExplosion", clipExplosion);
    fields("velocityMax", velocityMax);
  }
  // Its flight is stepped each frame and again at each physics step.
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Ready for the hand: not flying, its picture shown, the burst hidden.
  void Init();
  using Component::Run;
  void Run(GorrilaNemDoGun* gun, engine::Vec2 taget, float velocity, float velocityAcceleration,
           float rangeLeft, float rangeRight, float rangeTop);
  /// Bursts, once, and goes back to its gun when the burst is over.
  void SetDestroy();

 private:
  void Update_Move(float dt);
  engine::Routine AnimationDestroy();

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::ParticleSystem> explosionEffect;
  engine::AudioClip clipExplosion;
  float velocityMax = 8;  // units per second
  engine::Ref<GorrilaNemDoGun> bossGun;
};

}  // namespace nubo
