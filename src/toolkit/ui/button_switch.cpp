#include "toolkit/ui/button_switch.h"

namespace nubo {

bool ButtonSwitch::Switch() const { return imgOn && imgOn->GetObject().ActiveSelf(); }

void ButtonSwitch::SetSwitch(bool on) {
  if (imgOn) imgOn->GetObject().SetActive(on);
  if (imgOff) imgOff->GetObject().SetActive(!on);
}

void ButtonSwitch::OnClick_Switch() {
  SetSwitch(!Switch());
  onSwitch.Invoke();
}

}  // namespace nubo
