#pragma once
/// The elder's bullets: the bomb that hops along the floor and the blade that flies level. Neither is
/// pooled; each bursts once and is destroyed when its burst is over.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"

namespace nubo {

class ElderNuboControl;

/// What both bullets share: the spawn test, the flight's edges, the burst.
class ElderBullet : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("bulletRender", bulletRender);
    fields("effectDestroy", effectDestroy);
    fields("clipDestroy", clipDestroy);
    fields("layerMask_Destroy", layerMask_Destroy);
  }

  /// False when a bullet made at (x, y) would start inside the ground or a level object.
  bool CheckCreate_Bullet(float x, float y);
  /// Bursts: the bullet stops and hides, its effect and sound play, and it goes when they are over.
  void PlayEffect_Destroy();
  void Set_Destroy() { GetObject().Destroy(); }

  engine::Rigidbody* Rigi() const;
  engine::CircleCollider* GetCircleCollider() const;
  bool IsEnable() const { return isEnable; }
  float Velocity() const { return velocity; }

 protected:
  /// Sets it off: moving at `velocity`, facing its flight, shown.
  void Begin(ElderNuboControl& elderNubo, float velocity, float camLeft, float camRight);
  static class NuboControl* HeroOf(const engine::Collision& hit);
  /// Hurts the hero it met and bursts.
  void HitNubo(NuboControl& nubo);
  /// Stops meeting `other` for good.
  void IgnoreFromNow(engine::Collider& other);
  bool OutsideEdges() const;

  engine::Ref<ElderNuboControl> elderNubo;
  float velocity = 5;  // units per second
  float camLeft = 0, camRight = 0;
  bool isEnable = false;

 private:
  engine::Routine AnimationDestroy();

  engine::Ref<engine::Object> bulletRender;
  engine::Ref<engine::ParticleSystem> effectDestroy;
  engine::AudioClip clipDestroy;
  std::vector<std::string> layerMask_Destroy;  // layers the spawn test looks in
  mutable engine::Ref<engine::Rigidbody> rigi;
  mutable engine::Ref<engine::CircleCollider> circleCollider;

 protected:
  engine::Object* BulletRender() const { return bulletRender.Get(); }
};

/// Falls, and hops along the floor at a steady speed with an impulse of `bounciness` at each
/// landing. It bursts on the hero, on a wall met from the side, below the arena or past its edges.
class GunBulletBomb final : public ElderBullet {
 public:
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionStay(const engine::Collision& hit) override;

  void Init(ElderNuboControl& elderNubo, float velocity, float bounciness, float camLeft, float camRight,
            float camBot);

 private:
  float bounciness = 10;
  float camBot = 0;
  bool isCollisionBounciness = false;
};

/// Flies level at the height it was thrown, spinning, through walls and floors; it bursts only on
/// the hero or past the arena's edges.
class GunBulletKunai final : public ElderBullet {
 public:
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionStay(const engine::Collision& hit) override;

  void Init(ElderNuboControl& elderNubo, float velocity, float angle, float camLeft, float camRight);

 private:
  float angle = 10;  // degrees per second
};

}  // namespace nubo
