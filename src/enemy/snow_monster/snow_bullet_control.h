#pragma once
/// The snow monster's snowball.

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
class Rigidbody;
}

namespace nubo {

class SnowMonsterControl;

/// Thrown with a push and a spin; it bursts on the hero (hurting him), on the ground, or by itself
/// after `lifeTime` seconds. It goes on by these rules when its monster is gone.
class SnowBulletControl final : public engine::Component {
 public:
  /// The spin it is thrown with, turning the way it flies.
  static constexpr float kSpinTorque = 1;

  void Describe(engine::Fields& fields) override {
    fields("bulletRender", bulletRender);
    fields("effectExplosion", effectExplosion);
    fields("lifeTime", lifeTime);
  }
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Init(SnowMonsterControl* snowMonster, engine::Vec2 force);
  engine::Rigidbody* Rigi2D() const;
  bool IsEnable() const { return isEnable; }

 private:
  void Explosion();

  engine::Ref<engine::SpriteRenderer> bulletRender;
  engine::Ref<engine::ParticleSystem> effectExplosion;
  float lifeTime = 5;  // seconds
  engine::Ref<SnowMonsterControl> snowMonster;
  mutable engine::Ref<engine::Rigidbody> rigi2D;
  float timeLife = 0;
  bool isEnable = false;
  bool isBursting = false;  // waiting for the burst's effect to end
};

}  // namespace nubo
