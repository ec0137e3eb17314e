#pragma once
/// The flag pole at the end of a daily level.

#include "gameplay/objects/mission/flag_pole.h"

namespace nubo::DailyChallenge {

/// A flag pole that pays coins instead of score: the higher the touch, the more, showered from the
/// cloth in packs that fly to the counter.
class VictoryFlag final : public FlagPole {
 public:
  /// Coins are paid in whole fives.
  static constexpr int kCoinStep = 5;
  /// The most coins one flying coin carries, and the seconds between two of them.
  static constexpr int kPack = 10;
  static constexpr float kPackPause = 0.1f;
  /// Seconds between the last coin and the walk.
  static constexpr float kCoinPause = 1;
  /// At the start a whole number below kShiftRange is drawn; one below kShiftBelow moves the flag a
  /// tile to the left: even odds.
  static constexpr int kShiftRange = 10;
  static constexpr int kShiftBelow = 5;

  void Describe(engine::Fields& fields) override {
    fields("minRewardCoin", minRewardCoin);
    fields("stepRewardCoin", stepRewardCoin);
    fields("bonusRewardCoin", bonusRewardCoin);
    FlagPole::Describe(fields);
  }

  /// Half the time the flag stands a tile nearer than it was placed.
  void Start() override;
  int MaxRewardCoin() const override { return minRewardCoin + maxBonus * stepRewardCoin + bonusRewardCoin; }
  int MaxRewardScore() const override { return 0; }
  /// The coins of a touch `band` tiles up the pole.
  int RewardCoin(int band) const;

 protected:
  engine::Routine PayReward(int band) override;

 private:
  int minRewardCoin = 10;
  int stepRewardCoin = 10;  // per tile of height
  int bonusRewardCoin = 20;
};

}  // namespace nubo::DailyChallenge
