#include "gameplay/objects/mission/daily_challenge/victory_flag.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"

namespace nubo::DailyChallenge {

int VictoryFlag::RewardCoin(int band) const {
  const int coin =
      band < extracBonus ? minRewardCoin + std::clamp(band, 0, maxBonus) * stepRewardCoin : MaxRewardCoin();
  return coin - coin % kCoinStep;
}

engine::Routine VictoryFlag::PayReward(int band) {
  for (int remaining = RewardCoin(band); remaining > 0; remaining -= kPack) {
    if (CoinAnimation* coin = CoinManager::OnCreate_Coin(std::min(remaining, kPack), 0, ClothPosition()))
      coin->SetAnimationReward();
    co_await engine::Seconds(kPackPause);
  }
  co_await engine::Seconds(kCoinPause);
}

}  // namespace nubo::DailyChallenge
