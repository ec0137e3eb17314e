#pragma once
/// The walk-in entrance: the hero walks to his side of the arena, then the boss walks in from the
/// other.

#include "enemy/boss/boss_intro.h"

namespace nubo {

/// The boss roars where it stands, is put `bossSpace_BattleZone` outside the view on the side away
/// from the hero, the hero walks to `nuboPoint_BattleZone` inside his edge, the boss roars again and
/// the camera glides to the arena, and the boss walks in to `bossPoint_BattleZone` inside its edge
/// and dances.
class WalkInIntro final : public BossIntro {
 public:
  void Describe(engine::Fields& fields) override {
    BossIntro::Describe(fields);
    fields("bossSpace_BattleZone", bossSpace_BattleZone);
  }

 protected:
  engine::Routine Animation_Intro(engine::Ref<NuboControl> nubo) override;

 private:
  float bossSpace_BattleZone = 2;
};

}  // namespace nubo
