#pragma once
/// The reveal entrance: the camera jumps to the boss outside the arena, shows its entrance and roar,
/// jumps back to the hero, walks him into the arena, and the boss walks in after him.

#include "enemy/boss/boss_intro.h"

namespace nubo {

/// The story is told in steps that a boss may retell (its waiting pose, its entrance, its roars);
/// the camera work and both walks stay the same for every boss that is revealed.
class RevealIntro : public BossIntro {
 public:
  void Describe(engine::Fields& fields) override {
    BossIntro::Describe(fields);
    fields("bossSpace_BattleZone", bossSpace_BattleZone);
  }

 protected:
  engine::Routine Animation_Intro(engine::Ref<NuboControl> nubo) override;
  /// The patrol limits lie half a unit further out than the boss's stop.
  float PatrolInset() const override { return BossPoint_BattleZone() - 0.5f; }

  /// Shown before the reveal; the skin's waiting pose.
  virtual void ShowWaiting();
  /// Seconds the camera rests on the revealed boss before its entrance.
  virtual float RevealPause() const { return 1; }
  /// The entrance where the boss is revealed; answers the seconds to wait for it, the pause after
  /// it included.
  virtual float Entrance();
  /// The roar once revealed; answers its length.
  virtual float Roar();
  /// What follows the roar before the camera goes back to the hero; answers the seconds it takes.
  virtual float AfterRoar();
  /// The roar once the boss has walked in; answers its length.
  virtual float ArrivalRoar() { return Roar(); }
  /// What follows the arrival before the fight; answers the seconds it takes.
  virtual float BeforeFight() { return 0; }

 private:
  float bossSpace_BattleZone = 2;
};

}  // namespace nubo
