#pragma once
/// The walk that ends the elder's level: no flag, the hero walks to the gate once the elder is
/// beaten.

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "gameplay/objects/mission/victory_object.h"

namespace nubo {

class NuboControl;

/// Walks the playing hero to `deltaGatePoint` from the gate and hands him to it. It pays nothing.
/// Started by the elder's death, it runs on its own object, so it outlives him; a hero who died
/// meanwhile is waited for, so the walk starts with the one a rescue brings back.
class VictoryMove final : public VictoryObject {
 public:
  /// The walk ends this close to its target, units.
  static constexpr float kReach = 0.1f;

  void Describe(engine::Fields& fields) override {
    fields("clipVictory", clipVictory);
    fields("deltaGatePoint", deltaGatePoint);
  }

  int MaxRewardCoin() const override { return 0; }
  int MaxRewardScore() const override { return 0; }

  void StartMove() { Run(AnimationVictory()); }
  float DeltaGatePoint() const { return deltaGatePoint; }

 private:
  engine::Routine AnimationVictory();
  NuboControl* PlayingNubo() const;  // the game's hero, once he takes input

  engine::AudioClip clipVictory;
  float deltaGatePoint = -1.5f;  // units from the gate's x where the hero stops
};

}  // namespace nubo
