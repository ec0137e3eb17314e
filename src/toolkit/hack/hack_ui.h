#pragma once
/// The hidden tuning panel for developers.

#include <vector>

#include "engine/core/object.h"
#include "toolkit/hack/hack_function.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// A screen of tuning pages behind two hidden buttons, A and B. While the panel is locked, `clickCount`
/// taps on A within `clickTime` seconds and then one on B unlock it for good; once unlocked, a tap on
/// either opens it. It can also clear every stored value of the game.
class HackUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("hackControls", hackControls);
    fields("clickCount", clickCount);
    fields("clickTime", clickTime);
    fields.Handler("OnClick_HackA", [this] { OnClick_HackA(); });
    fields.Handler("OnClick_HackB", [this] { OnClick_HackB(); });
    fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
    fields.Handler("OnClick_ClearData", [this] { OnClick_ClearData(); });
  }
  void OnCreate() override { menuControl = Find<MenuControl>(); }
  void Update() override;

  bool IsShow() const { return menuControl && menuControl->IsShow(); }
  /// Brings every page up to date, then animates the panel in.
  void Show();
  void Hide();

  void OnClick_HackA();
  void OnClick_HackB();
  void OnClick_Close();
  /// Deletes every stored value, reloads the pages and closes; the panel is locked again.
  void OnClick_ClearData();

 private:
  std::vector<engine::Ref<HackFunction>> hackControls;
  engine::Ref<MenuControl> menuControl;
  int clickCount = 5;
  float clickTime = 3;  // seconds of unscaled time
  int numberClick = 0;
  float timeClick = 0;  // seconds left in the window
};

}  // namespace nubo
