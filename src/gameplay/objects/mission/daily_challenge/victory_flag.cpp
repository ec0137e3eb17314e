/*
 * Pays a daily level's flag in coins: the height of the touch picks a total, which leaves the
 * cloth in packs before the walk may begin.
 */
#include "gameplay/objects/mission/daily_challenge/victory_flag.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/tiled_control.h"

namespace nubo::DailyChallenge {

void VictoryFlag::Start() {
  if (GetEngine().GameRandom().Range(0, kShiftRange) < kShiftBelow)
    SetPosition(Position() - engine::Vec2{TiledControl::SIZE_WIDTH, 0});
}

int VictoryFlag::RewardCoin(int band) const {
  // With the default fields band 3 gives 40, band 6 is held to 60, and band 7 or more gives 80.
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
