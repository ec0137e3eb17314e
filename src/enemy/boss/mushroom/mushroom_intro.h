#pragma once
/// The mushroom's entrance: the reveal, shortened.

#include "enemy/boss/reveal_intro.h"

namespace nubo {

/// The reveal without a waiting pose or an entrance: the mushroom stands in its walking form, roars
/// as soon as the camera finds it and roars on while the camera goes back to the hero; it walks in,
/// roars again, and stands a second before the fight.
class MushroomIntro final : public RevealIntro {
 public:
  /// Seconds of the short rests, and of the stand before the fight.
  static constexpr float kRest = 0.5f;
  static constexpr float kBeforeFight = 1;

 protected:
  void ShowWaiting() override;
  float RevealPause() const override { return kRest; }
  float Entrance() override { return 0; }
  /// The roar loops on through the rest.
  float AfterRoar() override { return kRest; }
  float BeforeFight() override;
};

}  // namespace nubo
