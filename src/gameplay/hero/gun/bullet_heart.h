#pragma once
/// Bullets that bounce along the ground under gravity: the heart and the bomb.

#include "engine/core/object.h"
#include "gameplay/hero/gun/hero_bullet.h"

namespace engine {
class Rigidbody;
}

namespace nubo {

/// Holds a constant horizontal speed under gravity, hops up by `bounciness` off ground, ends at walls.
class BulletHeart : public HeroBullet {
 public:
  void Describe(engine::Fields& f) override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionStay(const engine::Collision& hit) override;

  void Init(nubo::NuboControl* nubo, BulletPooling* pooling, float velocity, float bounciness);
  float Velocity() const { return velocity; }
  float Bounciness() const { return bounciness; }

 protected:
  void Fly(float dt) override;
  void Freeze() override;
  engine::Rigidbody* Rigi() const;

  float velocity = 5;     // units per second, signed
  float bounciness = 10;  // the upward impulse of a bounce
  bool isCollisionBounciness = false;
};

/// A round bouncing bullet; its designer values never go below 0.
class BulletBomb final : public BulletHeart {
 public:
  void OnCreate() override;
};

}  // namespace nubo
