#pragma once
/// The fire root: a walker that bursts into flame now and then, and cannot be stomped while it burns.

#include <string>

#include "enemy/patrol_creep.h"

namespace nubo {

/// Patrols like any walker while a flame cycle of its own runs beside the walk, alive or dead:
/// a random cold spell, then a random burn with the flame animation over the walk. A stomp on a
/// burning root hurts the hero as a side touch would; everything else acts as on any creep.
class FireRootControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;
  /// The track the flame plays on, over the walk.
  static constexpr int kFireTrack = 1;

  FireRootControl() : PatrolCreep({.speed = kDieSpeed}) {}

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void FixedUpdate() override {
    Update_Move();
    Update_Fire();
  }
  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override;

  /// Burning now.
  bool IsFire() const { return timeFire > 0; }
  float TimeFire() const { return timeFire; }

 private:
  void Update_Fire();

  std::string animFire = "fire";
  float minDelayFire = 2, maxDelayFire = 4;  // seconds cold between flames
  float minFire = 1.5f, maxFire = 2.5f;      // seconds a flame lasts
  float timeDelayFire = 0, timeFire = 0;     // seconds left of the cold spell and of the burn
};

}  // namespace nubo
