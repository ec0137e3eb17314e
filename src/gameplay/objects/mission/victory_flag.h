#pragma once
/// The flag pole at the end of an ordinary level.

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "gameplay/objects/box/i_map_object.h"
#include "gameplay/objects/mission/victory_object.h"

namespace nubo {

class NuboControl;

/// A flag pole. Touched by the playing hero, it lowers its cloth, pays a score by the height of the
/// touch and walks the hero to the room's end building.
class VictoryFlag final : public VictoryObject, public IMapObject {
 public:
  /// The highest multiple of `rewardScore`, and the height in whole tiles from which the top band
  /// pays `kTopBandExtra` on top of it.
  static constexpr int maxBonus = 5;
  static constexpr int extracBonus = 7;
  static constexpr int kTopBandExtra = 1000;
  /// Scores are paid in whole hundreds.
  static constexpr int kScoreStep = 100;
  /// Seconds between the score and the walk.
  static constexpr float kScorePause = 0.5f;
  /// The walk ends this close to the gate, units.
  static constexpr float kGateReach = 0.1f;

  void Describe(engine::Fields& fields) override {
    fields("rewardScore", rewardScore);
    fields("skeFlag", skeFlag);
    fields("clipLoweringFlag", clipLoweringFlag);
    fields("clipLoweringFlag_Background", clipLoweringFlag_Background);
    fields("flagTagetPoint", flagTagetPoint);
    fields("flagVelocity", flagVelocity);
  }
  void OnCollisionEnter(const engine::Collision& hit) override;

  int MaxRewardCoin() const override { return 0; }
  int MaxRewardScore() const override { return rewardScore * maxBonus; }
  /// Whole tiles from the pole's origin up to a touch at world height `y`, halves to the even one.
  int HeightBand(float y) const;
  /// The score of a touch `band` tiles up the pole.
  int RewardScore(int band) const;

 private:
  engine::Routine AnimationVictory(engine::Ref<NuboControl> nubo, engine::Ref<engine::Collider> flagCollider,
                                   engine::Ref<engine::Collider> nuboCollider);
  engine::Routine LowerFlag();
  engine::Routine WalkToGate(engine::Ref<NuboControl> nubo, engine::Vec2 gate);

  int rewardScore = 500;  // per height step
  engine::Ref<engine::Object> skeFlag;
  engine::AudioClip clipLoweringFlag;
  engine::AudioClip clipLoweringFlag_Background;
  float flagTagetPoint = 0.5f;  // local height of the lowered cloth
  float flagVelocity = 5;       // units per second
};

}  // namespace nubo
