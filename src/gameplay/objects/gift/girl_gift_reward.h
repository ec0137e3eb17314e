#pragma once
/// The gift girl's reward panel: a short cycle of icons that stops on a surprise.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Image;
class UiText;
class Random;
}  // namespace engine

namespace nubo {

class NuboControl;

/// What one row of the gift girl's table gives.
enum class GirlGiftRewardType : int { Super = 0, Gun = 1, Mega = 2, Coin = 3 };
inline std::span<const char* const> EnumNames(GirlGiftRewardType) {
  static constexpr std::array<const char*, 4> kNames{"Super", "Gun", "Mega", "Coin"};
  return kNames;
}

/// One row of the reward table: a kind, its coin range (Coin rows) and its weight.
class GirlGiftRewardData {
 public:
  static constexpr const char* FORMAT_NAME = "{0}: {1}";

  void Describe(engine::Fields& f) {
    f("type", type);
    f("min", min);
    f("max", max);
    f("ratio", ratio);
  }
  GirlGiftRewardType Type() const { return type; }
  int Min() const { return min; }
  int Max() const { return max; }
  float Ratio() const { return ratio; }
  /// Coins from `min` up to `max` less 1.
  int RandomValue(engine::Random& random) const;
  std::string Name() const;

  GirlGiftRewardType type = GirlGiftRewardType::Coin;
  int min = 0;
  int max = 0;
  float ratio = 0;
};

/// What the pick settled on: an item, or a coin amount.
struct GirlGiftPick {
  GirlGiftRewardType type = GirlGiftRewardType::Coin;
  int coin = 0;  // Coin only
};

/// The reward panel. Its pick cycles the four icons for two seconds, then shows and reports the
/// surprise: without a completed advert always `noAdsReward_Coin` coins.
class GirlGiftReward final : public engine::Component {
 public:
  static constexpr const char* FORMAT_COIN = "+ {0}";
  /// Seconds each icon shows in the cycle, and the cycle's length.
  static constexpr float CYCLE_STEP = 0.05f;
  static constexpr float CYCLE_TIME = 2;

  void Describe(engine::Fields& fields) override;

  /// The largest coin amount of the table (0 without Coin rows).
  int MaxRewardCoin() const;
  /// Runs the pick for `nubo`; `onPicked` hears the outcome once.
  void RandomReward(NuboControl& nubo, bool isSuccess, engine::OwnedCallback<GirlGiftPick> onPicked);
  /// The rows that would help `nubo` now.
  std::vector<GirlGiftRewardData> UsefulRows(const NuboControl& nubo) const;
  /// A weighted pick among `rows`; false when none has a positive weight.
  static bool PickRow(std::vector<GirlGiftRewardData> rows, engine::Random& random, GirlGiftRewardData& row);
  /// What a completed advert gives `nubo`.
  GirlGiftPick PickReward(const NuboControl& nubo, engine::Random& random) const;

  const std::vector<GirlGiftRewardData>& RewardDatas() const { return rewardDatas; }
  int NoAdsReward_Coin() const { return noAdsReward_Coin; }

 private:
  engine::Routine IE_RandomReward(engine::Ref<NuboControl> nubo, bool isSuccess,
                                  engine::OwnedCallback<GirlGiftPick> onPicked);
  engine::Image* Icon(GirlGiftRewardType type) const;
  void ShowOnly(int icon);
  void ShowCoin(int coin);

  std::vector<GirlGiftRewardData> rewardDatas;
  engine::Ref<engine::Image> imgSuper;
  engine::Ref<engine::Image> imgGun;
  engine::Ref<engine::Image> imgMega;
  engine::Ref<engine::Image> imgCoin;
  engine::Ref<engine::UiText> txtCoin;
  int noAdsReward_Coin = 20;
};

}  // namespace nubo
