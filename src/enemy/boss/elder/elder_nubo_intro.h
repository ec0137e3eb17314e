#pragma once
/// The elder's entrance: the hero walks into the arena, the gate opens, the elder fades in small,
/// speaks, and calls down five grow items that make him big.

#include <string>

#include "enemy/boss/boss_intro.h"
#include "engine/audio/audio_clip.h"

namespace nubo {

namespace ElderNubo {
class MissionGate;
}

/// The intro of the shared frame, told the elder's way. Without a gate in the room he appears where
/// he stands.
class ElderNuboIntro final : public BossIntro {
 public:
  /// Seconds of the story's rests.
  static constexpr float kBegin = 0.5f, kAfterWalk = 1.3f, kAtGate = 0.5f, kGateOpen = 0.75f, kFadeIn = 1,
                         kAfterMessage = 0.5f, kBetweenItems = 0.2f, kAfterItems = 1;
  /// Grow items called in the intro.
  static constexpr int kGrowItems = 5;

  void Describe(engine::Fields& fields) override {
    BossIntro::Describe(fields);
    fields("introMessage", introMessage);
    fields("clipIntroMessage", clipIntroMessage);
    fields("boss_StartScale", boss_StartScale);
  }

  float Boss_StartScale() const { return boss_StartScale; }
  ElderNubo::MissionGate* MissionGate() const;

 protected:
  engine::Routine Animation_Intro(engine::Ref<NuboControl> nubo) override;
  float PatrolInset() const override { return BossPoint_BattleZone() - 0.5f; }

 private:
  std::string introMessage;
  engine::AudioClip clipIntroMessage;
  float boss_StartScale = 0.2f;
};

}  // namespace nubo
