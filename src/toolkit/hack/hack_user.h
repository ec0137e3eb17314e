#pragma once
/// The tuning page for the player's wallet and the touch buttons.

#include "engine/ui/input_field.h"
#include "toolkit/hack/hack_function.h"

namespace nubo {

/// The coin count, and the switch that draws the in-game touch buttons clear (they still work).
class HackUser final : public HackFunction {
 public:
  void Describe(engine::Fields& fields) override {
    fields("inputCoin", inputCoin);
    fields("imgButtonControl", imgButtonControl);
    fields.Handler("OnEndInput_Coin", [this] { OnEndInput_Coin(); });
    fields.Handler("OnClick_ButtonControl", [this] { OnClick_ButtonControl(); });
  }
  void Start() override { Init(); }
  void Init() override { LoadSetting_ButtonControl(); }
  void OnShow() override;

  void LoadSetting_ButtonControl();
  /// Sets the wallet to the typed count, never below 0; other text changes nothing.
  void OnEndInput_Coin();
  void OnClick_ButtonControl();

 private:
  engine::Ref<engine::InputField> inputCoin;
  engine::Ref<engine::Object> imgButtonControl;
  bool showBbuttonControl = true;
};

}  // namespace nubo
