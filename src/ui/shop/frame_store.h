#pragma once
/// The shop's header: the wallet, the two stored boosters and the selected gun.

#include "data/gun_scriptable.h"
#include "engine/assets/data_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace nubo {

/// A number that counts to the stored value within one second, or jumps when it changed by one.
/// Runs in unscaled time, so it counts while the shop has stopped the game.
struct CountingNumber {
  float shown = 0, target = 0;
  float speed = 0;  // per second
  /// Shows `value` at once.
  void Reset(int value);
  /// One frame of `dt` seconds towards `stored`; true when the shown number changed.
  bool Step(int stored, float dt);
  /// The shown number, rounded to the nearest whole number (ties to even).
  int Shown() const;
};

class FrameStore final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;

  /// Reloads the gun icon and shows the stored values at once.
  void OnShow();
  /// The selected gun's icon, or the default gun's when none is selected.
  void ReloadGunIcon();

 private:
  void Write(engine::UiText* text, const CountingNumber& number);

  engine::Ref<engine::UiText> txtCoin, txtItemSuper, txtItemGun;
  engine::Ref<engine::Image> imgItemGun;
  engine::DataRef<GunScriptable> defaultGun;
  CountingNumber coin, itemSuper, itemGun;
};

}  // namespace nubo
