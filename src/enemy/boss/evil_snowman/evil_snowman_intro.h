#pragma once
/// The snowman's entrance: the hero walks to his side of the arena, then the snowman flies in out of
/// sight and lands at its post.

#include "enemy/boss/boss_intro.h"

namespace nubo {

/// The snowman roars where it stands and is put `bossSpace_BattleZone` outside the view on the side
/// away from the hero; the hero walks to `nuboPoint_BattleZone` inside his edge; the snowman roars,
/// flies while the camera glides to the arena, lands `bossPoint_BattleZone` inside its edge facing
/// inward, and roars once more. It never walks in.
class EvilSnowmanIntro final : public BossIntro {
 public:
  /// Seconds of flight while the camera glides to the arena.
  static constexpr float kFlyTime = 1.5f;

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
