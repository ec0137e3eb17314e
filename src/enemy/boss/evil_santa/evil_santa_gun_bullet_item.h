#pragma once
/// A thrown item: one of the winter boss's stolen presents, flung spinning at the hero.

#include <string>
#include <vector>

#include "enemy/boss/boss_projectile.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace nubo {

class EvilSantaGun;

/// Flies along its heading like a boss missile, speeding up to `velocityMax`, its picture spinning
/// the way it flies. It bursts on a hero who is not mega (hurting him), on ground, or once past its
/// range (the arena's sides, the room's top); other enemies and a mega hero it passes through.
/// Burst, it goes back to its gun's pool, or is destroyed when the gun is gone.
class EvilSantaGunBulletItem final : public BossProjectile {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override { Update_Move(); }
  void OnTriggerEnter(engine::Collider& other) override;

  /// Ready in the hand: a picture drawn at random, the burst hidden.
  void Init();
  using Component::Run;
  void Run(EvilSantaGun* bossGun, engine::Vec2 taget, float velocity, float velocityAcceleration,
           float rangeLeft, float rangeRight, float rangeTop);
  void SetDestroy();

  /// Degrees a second, signed: counter-clockwise when it flies to the left.
  float CurrentAngleVelocity() const { return currentAngleVelocity; }

 private:
  void Update_Move();
  engine::Routine AnimationDestroy();

  engine::Ref<engine::ParticleSystem> explosionEffect;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::AudioClip clipExplosion;
  std::vector<std::string> sprites;  // the pictures one is drawn from
  float velocityMax = 8;             // units per second
  float angleVelocity = 360;         // degrees per second

  engine::Ref<EvilSantaGun> bossGun;
  float currentAngleVelocity = 0;
};

}  // namespace nubo
