#pragma once
/// The snow monster: it stands its ground, turns to face the hero and throws volleys of snowballs.

#include <string>

#include "enemy/creep_control.h"
#include "engine/core/routine.h"

namespace engine {
class BoxCollider;
class Object;
class Skeleton;
struct SkeletonEvent;
}  // namespace engine

namespace nubo {

/// Pauses `idleTime`, then throws `numberFire` snowballs `delayFire` apart, each with a random
/// push; it turns toward the hero at most every `delayChangeDirect` seconds. A snowball leaves at
/// the throw's `animEventFire`.
class SnowMonsterControl final : public CreepControl {
 public:
  /// The dead monster is knocked spinning out of the room.
  static constexpr engine::Vec2 kDieImpulse{0, 250};
  static constexpr float kDieSpin = 3;
  static constexpr float kDieTime = 3;  // seconds before it goes

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  engine::Collider* BodyCollider() const override;
  engine::Skeleton* SkeAnim() const { return skeAnim.Get(); }
  int CurrentNumberFire() const { return currentNumberFire; }
  float TimeIdle() const { return timeIdle; }

 protected:
  void OnDie() override { Run(IE_Die()); }

 private:
  void Update_Direct();
  void Update_Fire();
  void SetAnim_Fire();
  void OnAnimationEvent(const engine::SkeletonEvent& event);
  void Firing();
  engine::Routine IE_Die();

  engine::Ref<engine::Skeleton> skeAnim;
  std::string animIdle = "idle", animFire = "fire", animDie = "die";
  std::string bulletTemplate = "prefabs/creep/snow_bullet";
  engine::Ref<engine::Object> tfFirePoint;
  std::string animEventFire = "throw";
  int minForceX = 3, maxForceX = 6, minForceY = 4, maxForceY = 8;  // impulse bounds
  float delayChangeDirect = 0.75f;                                 // seconds between two turns at least
  float idleTime = 2;                                              // seconds between volleys
  int numberFire = 3;                                              // throws a volley
  float delayFire = 0.6f;                                          // seconds between the throws of a volley
  engine::Ref<engine::BoxCollider> boxCollider;
  float timeIdle = 0, timeDelayFire = 0, timeDelayChangeDirect = 0;
  int currentNumberFire = 0;
};

}  // namespace nubo
