#pragma once
/// The predator: a walker that stops every few seconds of patrol to shoot an arrow ahead.

#include <string>

#include "enemy/patrol_creep.h"

namespace engine {
struct SkeletonEvent;
}

namespace nubo {

/// Patrols like a walker; after each `delayAttack` seconds of patrol it stands and draws its bow,
/// and the arrow leaves at the shot's `eventAttack`, whether or not the hero is near.
class PredatorControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;

  PredatorControl() : PatrolCreep({.speed = kDieSpeed}) {}

  void Describe(engine::Fields& fields) override;
  void Start() override;
  /// Counts the patrol toward the next shot; stands still while shooting.
  void Update_Move() override;

  bool IsAttack() const { return isAttack; }
  float TimeDelayAttack() const { return timeDelayAttack; }

 private:
  engine::Routine IE_Attack();
  float SetAnim_Attack();
  void Entry_Event(const engine::SkeletonEvent& event);
  void CreateArow();

  std::string arowTemplate = "prefabs/creep/arow";
  engine::Ref<engine::Object> firePoint;
  std::string animAttack = "attack";
  std::string eventAttack = "shoot";
  float delayAttack = 3;  // seconds of patrol between shots
  float timeDelayAttack = 0;
  bool isAttack = false;
};

}  // namespace nubo
