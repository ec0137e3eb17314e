#pragma once
/// The tuning page for progress through the levels.

#include "engine/ui/input_field.h"
#include "toolkit/hack/hack_function.h"

namespace nubo {

/// The highest unlocked level (counted from 1, as the player sees it), and the switch that shows the
/// catalogue's last map.
class HackGame final : public HackFunction {
 public:
  void Describe(engine::Fields& fields) override {
    fields("inputLevel", inputLevel);
    fields("imgMapHack", imgMapHack);
    fields.Handler("OnEndInput_Level", [this] { OnEndInput_Level(); });
    fields.Handler("OnClick_MapHack", [this] { OnClick_MapHack(); });
  }
  void Start() override { Init(); }
  void Init() override { LoadSetting_MapHack(); }
  void OnShow() override;

  void LoadSetting_MapHack();
  /// Unlocks up to the typed level, kept inside the catalogue; other text changes nothing.
  void OnEndInput_Level();
  /// Flips the switch and rebuilds the catalogue with or without its last map.
  void OnClick_MapHack();

 private:
  engine::Ref<engine::InputField> inputLevel;
  engine::Ref<engine::Object> imgMapHack;
  bool mapHack = false;
};

}  // namespace nubo
