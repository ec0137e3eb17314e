#pragma once
/// The plaice: it leaps out of the water at random times, to a random side, and drops back.

#include <string>

#include "enemy/popup_creep.h"

namespace engine {
class BoxCollider;
class Skeleton;
}  // namespace engine

namespace nubo {

/// Waits hidden under the water, leaps with a random sideways push and falls back; below its
/// waiting place it hides again. Only a leaping plaice can be touched. A hero it rises into from
/// below his feet's level is stomping it; once it drops, it hurts unless he lands on it.
class PlaiceControl final : public PopupCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;
  /// The dead plaice is thrown up before it falls away.
  static constexpr float kDieGravity = 2;
  static constexpr engine::Vec2 kDieImpulse{0, 25};
  /// One chance in two of each side: a draw from 0 to 9 above 4 leaps left.
  static constexpr int kSideDraws = 10;
  static constexpr int kLeftAbove = 4;

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  bool IsOut() const override { return isFly; }
  bool IsFlyUp() const { return isFlyUp; }
  float TimeDelayFly() const { return timeDelayFly; }
  engine::Vec2 DefaultPosition() const { return defaultPosition; }
  engine::BoxCollider* GetBoxCollider() const;
  engine::Collider* BodyCollider() const override;
  engine::Skeleton* SkeAnim() const { return skeAnim.Get(); }

  /// Rising into a hero level with it or above it is a stomp on it.
  void OnAttack_Player(NuboControl& nubo) override;

 protected:
  void OnDie() override;

 private:
  void Update_Fly();
  void SetAnim_FlyUp();
  void SetAnim_FlyDrop();
  void Set_Delay();
  void Set_Fly();

  engine::Ref<engine::Skeleton> skeAnim;
  std::string animFlyUp = "fly-up", animFlyDrop = "fly-drop", animDie = "die";
  float minDelayFly = 1, maxDelayFly = 3;  // seconds between leaps
  float minForceX = 1, maxForceX = 3;      // sideways impulse of a leap
  float forceY = 10;                       // upward impulse of a leap
  mutable engine::Ref<engine::BoxCollider> boxCollider;
  engine::Vec2 defaultPosition;
  float timeDelayFly = 0;
  bool isFly = false;
  bool isFlyUp = false;
};

}  // namespace nubo
