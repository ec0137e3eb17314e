#pragma once
/// The laser gun's beam and the beam's collider.

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

class LazeCollider;
class LazeGunControl;

/// A beam along its object's local y axis. Switched on, it waits `delayFire`, then grows at
/// `velocity` until it meets what `layerBlock` names (at most `maxDistance`), and snaps back at once
/// when a blocker comes closer. Its sprite, tip effect and collider always reach the same point.
class LazeControl final : public engine::Component {
 public:
  /// The shortest beam, on or off.
  static constexpr float kMinSize = 0.1f;

  void Describe(engine::Fields& fields) override;
  void Update() override { Update_Fire(); }

  void SetActive();
  void SetDeactive();
  bool IsActive() const { return isActive; }
  /// The beam's sprite, looked up on first use.
  engine::SpriteRenderer* LazeRender() const;
  /// The beam's length: the sprite's drawn height.
  float Size() const;
  void SetSize(float value);
  /// How long the beam may be now: up to the first blocker toward its tip, else `maxDistance`.
  float GetDistance() const;

 private:
  void Update_Fire();

  engine::Ref<LazeCollider> lazeCollider;
  engine::Ref<engine::ParticleSystem> effectMissile;
  std::vector<std::string> layerBlock{"Ground"};
  float maxDistance = 8;   // units
  float velocity = 12;     // units per second
  float delayFire = 0.3f;  // seconds between switching on and growing
  mutable engine::Ref<engine::SpriteRenderer> lazeRender;
  bool isActive = false;
  float timeDelayFire = 0;
};

/// The beam's box: it hurts a hero who is neither dead nor mega on every physics step of contact.
class LazeCollider final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& other) override { OnContact(other); }
  void OnTriggerStay(engine::Collider& other) override { OnContact(other); }

  /// The box on this object, looked up on first use.
  engine::BoxCollider* BoxCollider() const;
  /// Reaches `value` along the local y axis from the object: offset half of it, height all of it.
  void SetSize(float value);

 private:
  void OnContact(engine::Collider& other);

  engine::Ref<LazeGunControl> lazeGun;
  mutable engine::Ref<engine::BoxCollider> boxCollider;
};

}  // namespace nubo
