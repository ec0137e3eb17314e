#pragma once
/// The skull crawler: a bone-armoured crawler that fires volleys of aimed missiles and then charges.

#include "enemy/boss/boss_control.h"

namespace nubo {

/// Once each patrol leg, with the hero ahead within `spaceFire`, it stops, fires `numberFire`
/// missiles at him `delayFire` apart, charges to `spaceAttack2` short of him and snaps its jaws.
/// The snap does no harm of its own: only touching the boss hurts.
class SkullcrawlerControl final : public BossControl {
 public:
  /// Seconds between the volley and the charge, and after a leftward charge.
  static constexpr float kBeforeCharge = 0.3f;
  static constexpr float kAfterLeftCharge = 0.7f;
  /// Seconds after the close attack before the patrol resumes.
  static constexpr float kAfterAttack = 0.3f;

  void Describe(engine::Fields& fields) override {
    BossControl::Describe(fields);
    fields("spaceAttack2", spaceAttack2);
  }

 protected:
  void Update_Fighting() override { Update_ArmedAttack(); }
  engine::Routine AnimFire() override;

 private:
  void OnFire();
  /// Walks toward the hero until `spaceAttack2` short of him; no step for a boss out of the fight.
  engine::Routine Charge(DirectionState facing);

  float spaceAttack2 = 1;  // units short of the hero where the charge stops
};

}  // namespace nubo
