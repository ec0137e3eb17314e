/*
 * Pays an ordinary level's flag as a score shown at the cloth, then pauses before the walk.
 */
#include "gameplay/objects/mission/victory_flag.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "gameplay/game_properties.h"

namespace nubo {

int VictoryFlag::RewardScore(int band) const {
  // With the default 500, bands 0 and 1 give 500, band 6 gives 2500, and band 7 gives 2500 + 1000
  // = 3500.
  const int score =
      band < extracBonus ? std::clamp(band, 1, maxBonus) * rewardScore : MaxRewardScore() + kTopBandExtra;
  return score - score % kScoreStep;
}

engine::Routine VictoryFlag::PayReward(int band) {
  if (GameProperties* properties = Properties()) properties->Add_Score(ClothPosition(), RewardScore(band));
  co_await engine::Seconds(kScorePause);
}

}  // namespace nubo
