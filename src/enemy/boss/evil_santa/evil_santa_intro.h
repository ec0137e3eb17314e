#pragma once
/// The winter boss's entrance: a funnel appears at the arena's far side, the camera looks at it and
/// back, the hero walks in, and the boss drops out of the funnel and roars.

#include "enemy/boss/boss_intro.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"

namespace nubo {

/// The funnel and the snow stay where the room put them while the boss walks about. The boss comes
/// out `bossSpace_BattleZone` inside the view's edge away from the hero; its patrol limits lie half
/// a unit further out than `bossPoint_BattleZone`.
class EvilSantaIntro final : public BossIntro {
 public:
  /// Seconds of the intro's pauses, in the order they come.
  static constexpr float kBeforeFunnel = 0.5f;
  static constexpr float kFunnelShown = 0.5f;
  static constexpr float kLookAtFunnel = 2;
  static constexpr float kLookBack = 1;
  static constexpr float kBeforeDrop = 1.5f;
  static constexpr float kAfterDrop = 1;
  static constexpr float kAfterSnow = 1;
  /// Units the patrol limits lie beyond `bossPoint_BattleZone`'s.
  static constexpr float kPatrolWiden = 0.5f;

  void Describe(engine::Fields& fields) override;

  /// Moves the funnel and the snow under the room and keeps the boss's body out of the funnel's.
  void Init_Room();
  float BossSpace_BattleZone() const { return bossSpace_BattleZone; }
  engine::Object* Funnel() const { return imgFunnel.Get(); }

 protected:
  engine::Routine Animation_Intro(engine::Ref<NuboControl> nubo) override;
  float PatrolInset() const override { return BossPoint_BattleZone() - kPatrolWiden; }
  void OnAbandon() override;

 private:
  engine::Ref<engine::ParticleSystem> effectSnow;
  engine::Ref<engine::Object> imgFunnel;  // with its sprite and collider
  engine::AudioClip clipIntro;
  float bossSpace_BattleZone = 2;
};

}  // namespace nubo
