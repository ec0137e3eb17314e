#pragma once
/// The flag pole at the end of an ordinary level.

#include "gameplay/objects/mission/flag_pole.h"

namespace nubo {

/// A flag pole that pays a score by the height of the touch.
class VictoryFlag final : public FlagPole {
 public:
  /// The top band pays this on top of the highest multiple.
  static constexpr int kTopBandExtra = 1000;
  /// Scores are paid in whole hundreds.
  static constexpr int kScoreStep = 100;
  /// Seconds between the score and the walk.
  static constexpr float kScorePause = 0.5f;

  void Describe(engine::Fields& fields) override {
    fields("rewardScore", rewardScore);
    FlagPole::Describe(fields);
  }

  int MaxRewardCoin() const override { return 0; }
  int MaxRewardScore() const override { return rewardScore * maxBonus; }
  /// The score of a touch `band` tiles up the pole.
  int RewardScore(int band) const;

 protected:
  engine::Routine PayReward(int band) override;

 private:
  int rewardScore = 500;  // per height step
};

}  // namespace nubo
