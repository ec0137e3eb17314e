#pragma once
/// The settings: sound and music switches, the language, the version and a way to rate the game.

#include "engine/core/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/button_switch.h"
#include "toolkit/ui/menu_control.h"
#include "ui/popups/rate_ui.h"

namespace nubo {

/// A dialog over home. The switches store their state and mute the sound manager at once.
class SettingUI final : public engine::Component {
 public:
  static constexpr const char* FORMAT_VERSION = "Version {0}";

  void Describe(engine::Fields& fields) override {
    fields("rateUI", rateUI);
    fields("btnSound", btnSound);
    fields("btnMusic", btnMusic);
    fields("dropdownLanguage", dropdownLanguage);
    fields("txtVersion", txtVersion);
    fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
    fields.Handler("OnClick_Rate", [this] { OnClick_Rate(); });
    fields.Handler("OnClick_Sound", [this] { OnClick_Sound(); });
    fields.Handler("OnClick_Music", [this] { OnClick_Music(); });
    fields.Handler("OnClick_Language", [this] { OnClick_Language(); });
  }
  /// Applies the stored switches and fills the language list.
  void Start() override;

  void Show(float delay);
  void Hide();
  bool IsShow();
  void OnClick_Close();
  void OnClick_Rate();
  void OnClick_Sound();
  void OnClick_Music();
  void OnClick_Language();
  void Update_TextVersion();

 private:
  engine::Ref<RateUI> rateUI;
  engine::Ref<ButtonSwitch> btnSound, btnMusic;
  engine::Ref<engine::Dropdown> dropdownLanguage;
  engine::Ref<engine::UiText> txtVersion;
  engine::Ref<MenuControl> menuAnim;
};

}  // namespace nubo
