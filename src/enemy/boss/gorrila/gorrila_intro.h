#pragma once
/// The gorilla's entrance: it roars out of sight, the hero walks into the arena, and the gorilla
/// drops from the sky beside its pile.

#include "enemy/boss/boss_intro.h"

namespace nubo {

/// The pile (`tfDongDo`) is laid 1 unit inside the view's edge away from the hero and the boss waits
/// `bossSpace_BattleZone` beyond it; the hero walks to `nuboPoint_BattleZone` inside his edge, the
/// camera glides to the arena, and the boss lands `bossPoint_BattleZone` + 2 inside its edge and
/// roars. There is no walk-in.
class GorrilaIntro final : public BossIntro {
 public:
  /// Units inside the view's edge where the pile lies, and the extra units the landing lies in.
  static constexpr float kPileInset = 1;
  static constexpr float kLandingInset = 2;

  void Describe(engine::Fields& fields) override {
    BossIntro::Describe(fields);
    fields("bossSpace_BattleZone", bossSpace_BattleZone);
    fields("tfDongDo", tfDongDo);
  }

  float BossMark() const override { return BossPoint_BattleZone() + kLandingInset; }
  /// Where the pile lies: the x the gorilla walks back to before each heavy throw.
  float PileX() const;

 protected:
  engine::Routine Animation_Intro(engine::Ref<NuboControl> nubo) override;
  float PatrolInset() const override { return BossPoint_BattleZone() - 0.5f; }

 private:
  float bossSpace_BattleZone = 2;
  engine::Ref<engine::Object> tfDongDo;  // the pile of throwable things
};

}  // namespace nubo
