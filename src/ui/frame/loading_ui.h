#pragma once
/// The loading screen: a fill bar and its percentage.

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "gameplay/i_loading_ui.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// Shows how far a scene, a level or a gun has loaded. The fill keeps the same margin inside the
/// frame on both sides, so its anchored x is that margin.
class LoadingUI final : public engine::Component, public ILoadingUI {
 public:
  const engine::LifeToken& Life() const override { return Component::Life(); }
  static constexpr const char* FORMAT_TEXT_PROCESS = "LOADING {0}%";

  void Describe(engine::Fields& fields) override {
    fields("imgProcessBar", imgProcessBar);
    fields("imgProcess", imgProcess);
    fields("txtProcess", txtProcess);
  }

  void SetLoadProcess(float value) override;
  float LoadProcess() const override { return loadProcess; }
  void Set_Show() override;
  void Show() override;
  void Hide() override;
  bool IsShow();

 private:
  void SetFont();

  engine::Ref<engine::RectTransform> imgProcessBar;
  engine::Ref<engine::RectTransform> imgProcess;
  engine::Ref<engine::UiText> txtProcess;
  engine::Ref<MenuControl> menuAnim;
  float loadProcess = 0;  // 0..1
};

}  // namespace nubo
