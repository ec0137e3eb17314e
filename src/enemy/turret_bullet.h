#pragma once
/// What the turrets' bullets share: a straight flight to their range, what they hit, and the burst.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {
class CircleCollider;
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

class EnemyControl;

/// A turret's bullet. It flies straight at `velocity` until it is `maxDistance` from where it began,
/// hurts a hero who is neither dead nor mega, bursts on him or on ground, and passes through anything
/// else. It never meets its own turret, and outlives it: once started it needs nothing of it.
class TurretBullet : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// The bullet's trigger, looked up on first use.
  engine::CircleCollider* CircleCollider() const;
  bool IsEnable() const { return isEnable; }
  engine::Vec2 OriginPosition() const { return originPosition; }
  /// Units per second, signed.
  engine::Vec2 CurrentVelocity() const { return currentVelocity; }
  /// Bursts, once: the sprite hides and the effect plays, then the object goes.
  void SetDestroy();

 protected:
  /// Starts the flight from here along the unit vector `direction`.
  void Begin(EnemyControl& owner, engine::Collider* ownerBody, engine::Vec2 direction, float range);

 private:
  engine::Routine Burst();

  engine::Ref<engine::SpriteRenderer> bulletRender;
  engine::Ref<engine::ParticleSystem> effectExplosion;
  engine::AudioClip clipExplosion;
  float velocity = 5;  // units per second

  engine::Ref<EnemyControl> owner;
  mutable engine::Ref<engine::CircleCollider> circleCollider;
  bool isEnable = false;
  float maxDistance = 0;
  engine::Vec2 originPosition;
  engine::Vec2 currentVelocity;
};

}  // namespace nubo
