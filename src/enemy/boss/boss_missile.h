#pragma once
/// The straight missile that most shooting bosses fire.

#include "enemy/boss/boss_projectile.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"

namespace nubo {

class BossControl;
class BossGun;

/// Flies along its own x axis, speeding up to `velocityMax`, and explodes on the hero (hurting
/// him unless he is mega), on another enemy (which takes `dame`), on ground, or beyond its range
/// (its sides, and a top where its boss sets one). Once exploded it goes back to its gun, or is
/// destroyed when the gun is gone. A projectile that flies otherwise but meets and bursts alike
/// retells its launch, its flight and its ground.
class BossMissile : public BossProjectile {
 public:
  void Describe(engine::Fields& fields) override {
    fields("missileEffect", missileEffect);
    fields("explosionEffect", explosionEffect);
    fields("clipExplosion", clipExplosion);
    fields("dame", dame);
    fields("velocityMax", velocityMax);
  }
  void Update() override { Update_Move(); }
  void OnTriggerEnter(engine::Collider& other) override;

  /// Ready to fly: the trail on, the explosion hidden.
  void Init();
  /// Ready, and flying along its x axis as it is, at `velocity` (negative: backwards).
  void Init(BossGun* gun, float velocity, float velocityAcceleration, float rangeLeft, float rangeRight);
  using Component::Run;
  /// Flying toward `taget`.
  void Run(BossGun* gun, engine::Vec2 taget, float velocity, float velocityAcceleration, float rangeLeft,
           float rangeRight);
  /// A missile that rises above `top` is removed as one that leaves its range.
  void SetRangeTop(float top) { rangeTop = top; }
  void SetDestroy();

 protected:
  /// The launch's last step, once the flight's values are set: turns toward `taget`.
  virtual void OnLaunch(engine::Vec2 taget) { LockAt(taget); }
  /// Each frame while it flies.
  virtual void Update_Move();
  /// One step of the flight, `dt` seconds long: along its heading, speeding up, and out of range.
  void Fly(float dt);
  /// It met ground: it bursts.
  virtual void OnGround() { SetDestroy(); }
  BossGun* Gun() const { return bossGun.Get(); }

 private:
  void Launch(BossGun* gun, float velocity, float velocityAcceleration, float rangeLeft, float rangeRight);
  engine::Routine AnimationDestroy();

  engine::Ref<engine::ParticleSystem> missileEffect;
  engine::Ref<engine::ParticleSystem> explosionEffect;
  engine::AudioClip clipExplosion;
  int dame = 100;         // to another enemy
  float velocityMax = 8;  // units per second
  engine::Ref<BossGun> bossGun;
  engine::Ref<BossControl> boss;  // who fired it, kept apart from the gun: it hurts in the boss's name
};

}  // namespace nubo
