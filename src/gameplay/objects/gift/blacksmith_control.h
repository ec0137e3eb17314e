#pragma once
/// The blacksmith, who lends a gun the player does not own for an advert.

#include <string>

#include "data/gun_scriptable.h"
#include "engine/assets/data_ref.h"
#include "gameplay/objects/gift/gift_control.h"

namespace engine {
class Image;
}

namespace nubo {

/// Offers `gunData` while the hero is near. After the advert the gun is selected with one more use and
/// its shots are free for the rest of the level. A gun already owned or selected: no blacksmith.
class BlacksmithControl final : public GiftControl {
 public:
  /// How near the hero comes before the bubble shows, world units.
  static constexpr float DISTANCE_ACTIVE = 4;
  /// The advert's placement.
  static constexpr const char* LOG_WHERE = "BlacksmithControl";

  void Describe(engine::Fields& fields) override;
  void Update() override;
  int MaxRewardCoin() const override { return 0; }
  void Init(MapControl& room) override;

  void OnClick_Gift();
  bool IsEnableGift() const { return isEnableGift; }
  bool IsPrompt() const;

 private:
  void OnComplete_Rewarded(bool isSuccess);

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> popupMessage;
  engine::Ref<engine::UiText> txtMessage;
  engine::Ref<engine::UiText> txtButton;
  engine::Ref<engine::Image> spriteWeapon;
  engine::DataRef<GunScriptable> gunData;
  bool isEnableGift = true;
  int gunIndex = -1;
  std::string defaultMessage;
};

}  // namespace nubo
