#pragma once
/// The laser gun, its beam, the beam's collider, and the two parts that point it.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "enemy/creep_control.h"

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
  void Describe(engine::Fields& fields) override { fields("lazeGun", lazeGun); }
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

/// Switches its beam on for `activeTime` and off for `delayTime`, in turn, after `delayActive`,
/// wherever the camera is. It neither sleeps nor dies from leaving its room.
class LazeGunControl final : public CreepControl {
 public:
  void Describe(engine::Fields& fields) override {
    CreepControl::Describe(fields);
    fields("lazeControl", lazeControl);
    fields("delayActive", delayActive);
    fields("delayTime", delayTime);
    fields("activeTime", activeTime);
  }
  void Start() override;
  void Update() override { Update_GunLaze(); }

  LazeControl* GetLazeControl() const { return lazeControl.Get(); }
  engine::Collider* BodyCollider() const override { return nullptr; }

 protected:
  void OnDie() override { GetObject().Destroy(); }

 private:
  void Update_GunLaze();

  engine::Ref<LazeControl> lazeControl;
  float delayActive = 0;  // seconds before the first cycle
  float delayTime = 2;    // seconds off
  float activeTime = 2;   // seconds on
  float timeDelayActive = 0, timeDelay = 0, timeActive = 0;
};

/// A left or right facing.
enum class DirectHorizontal : int { Left = 0, Right = 1 };
inline std::span<const char* const> EnumNames(DirectHorizontal) {
  static constexpr std::array<const char*, 2> kNames{"Left", "Right"};
  return kNames;
}

/// An up or down facing.
enum class DirectVertical : int { Up = 0, Down = 1 };
inline std::span<const char* const> EnumNames(DirectVertical) {
  static constexpr std::array<const char*, 2> kNames{"Up", "Down"};
  return kNames;
}

/// Mirrors its object sideways so that it points `direct`: the x scale takes the y scale's size.
class StartDirectHorizontal final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("direct", direct); }
  void Start() override { SetDirect(direct); }
  void SetDirect(DirectHorizontal value);

 private:
  DirectHorizontal direct = DirectHorizontal::Right;
};

/// Mirrors its object upside down so that it points `direct`: the y scale takes the x scale's size.
class StartDirectVertical final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("direct", direct); }
  void Start() override { SetDirect(direct); }
  void SetDirect(DirectVertical value);

 private:
  DirectVertical direct = DirectVertical::Up;
};

}  // namespace nubo
