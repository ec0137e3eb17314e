#pragma once
/// The gate of the elder's room, and the princess behind it.

#include "enemy/boss/elder/princess_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/mission/mission_gate.h"

namespace nubo::ElderNubo {

/// The elder comes out through it before his fight. After it, the hero walks up, it opens, the
/// princess comes out and meets him, and the level is won.
class MissionGate final : public nubo::MissionGate {
 public:
  /// Seconds of the story's rests.
  static constexpr float kOpen = 0.5f, kFadeIn = 1, kClose = 0.3f, kBeforeKiss = 0.3f, kJoy = 2;

  void Describe(engine::Fields& fields) override {
    nubo::MissionGate::Describe(fields);
    fields("princess", princess);
  }
  void OnCreate() override;

  PrincessControl* Princess() const { return princess.Get(); }

 protected:
  engine::Routine AnimationVictory(engine::Ref<NuboControl> nubo) override;

 private:
  engine::Ref<PrincessControl> princess;
};

}  // namespace nubo::ElderNubo
