#pragma once
/// Bullets that fly straight and end on any ground: the kunai along its angle, the wrench spinning.

#include "engine/core/object.h"
#include "gameplay/hero/gun/hero_bullet.h"

namespace engine {
class TrailRenderer;
}

namespace nubo {

/// Flies `velocity` along its own rotated x axis, with a trail; ends on touching ground.
class BulletKunai final : public HeroBullet {
 public:
  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Init(nubo::NuboControl* nubo, BulletPooling* pooling, float velocity);

 protected:
  void Fly(float dt) override;
  void Prepare() override;
  void Freeze() override;

 private:
  engine::TrailRenderer* Trail() const;
  float velocity = 5;  // units per second
};

/// Spins by `angleVelocity` and moves its world x by `velocity`; ends on touching ground.
class BulletWrench final : public HeroBullet {
 public:
  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Init(nubo::NuboControl* nubo, BulletPooling* pooling, float velocity, float angleVelocity);

 protected:
  void Fly(float dt) override;

 private:
  float velocity = 5;       // units per second, signed
  float angleVelocity = 0;  // degrees per second
};

}  // namespace nubo
