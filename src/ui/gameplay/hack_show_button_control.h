#pragma once
/// Applies the tuning panel's switch that hides the HUD's buttons (they keep working).

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace nubo {

/// When the HUD starts, every listed image and text is opaque with the switch on, clear with it off.
class HackShowButtonControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("imgHides", imgHides);
    fields("txtHides", txtHides);
  }
  void Start() override { Startup(); }

  void Startup();
  static void Set_Image(engine::Image* image, bool isShow);
  static void Set_Image(engine::UiText* text, bool isShow);

 private:
  std::vector<engine::Ref<engine::Image>> imgHides;
  std::vector<engine::Ref<engine::UiText>> txtHides;
};

}  // namespace nubo
