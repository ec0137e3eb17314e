#pragma once
/// The gift girl, who gives a surprise for an advert.

#include <string>

#include "gameplay/objects/gift/gift_control.h"
#include "gameplay/objects/gift/girl_gift_reward.h"

namespace engine {
class Button;
}

namespace nubo {

/// Offers a surprise once per play while the hero is near. After the advert her panel picks a grow,
/// gun or mega item or a coin amount that would help now; even without a completed advert she pays a
/// few coins.
class GirlGiftControl final : public GiftControl {
 public:
  /// How near the hero comes before the bubble shows, world units.
  static constexpr float DISTANCE_ACTIVE = 3;
  /// The advert's placement, and where her coin flow is logged from.
  static constexpr const char* LOG_WHERE = "GirlGiftControl";
  /// Seconds the settled surprise shows before it is paid; between coin packs.
  static constexpr float SHOW_REWARD_TIME = 1;
  static constexpr float COIN_PACK_DELAY = 0.1f;
  /// Coins in one pooled coin of the payout.
  static constexpr int COIN_PACK = 10;

  void Describe(engine::Fields& fields) override;
  void Update() override;
  int MaxRewardCoin() const override;
  void Init(MapControl& room) override;

  void OnClick_Gift();
  bool IsEnableGift() const { return isEnableGift; }
  bool IsPrompt() const;

 private:
  void OnComplete_Rewarded(bool isSuccess);
  void OnPicked(GirlGiftPick pick);
  engine::Routine PayItem(GirlGiftRewardType type);
  engine::Routine PayCoin(int coin);
  engine::Vec2 GiftPoint() const;
  void HidePanel();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Button> btnMessage;
  engine::Ref<engine::UiText> txtMessage;
  engine::Ref<GirlGiftReward> giftReward;
  engine::Ref<engine::Object> tfGiftPoint;
  std::string defaultMessage;
  bool isEnableGift = true;
};

}  // namespace nubo
