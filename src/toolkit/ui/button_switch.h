#pragma once
/// A two-picture on/off button: the sound and music switches.

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace nubo {

/// Shows `imgOn` while on and `imgOff` while off; a click flips it and then calls `onSwitch`.
class ButtonSwitch final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("imgOn", imgOn);
    fields("imgOff", imgOff);
    fields("onSwitch", onSwitch);
    fields.Handler("OnClick_Switch", [this] { OnClick_Switch(); });
  }

  bool Switch() const;
  void SetSwitch(bool on);
  void OnClick_Switch();

 private:
  engine::Ref<engine::Image> imgOn, imgOff;
  engine::Event onSwitch;
};

}  // namespace nubo
