#include "toolkit/ui/anim_vibrate.h"

#include <algorithm>

#include "toolkit/ui/ui_time.h"

namespace nubo {

void AnimVibrate::OnCreate() {
  pace.Clamp(0);
  delay.Clamp();
}

void AnimVibrate::Start() {
  defaultAngle = tagetAngle = GetObject().LocalRotation();
  partAngle = {defaultAngle + angle, defaultAngle - angle, defaultAngle + angle, defaultAngle - angle};
  delay.Draw();
}

void AnimVibrate::Update() {
  const float t = UiDeltaTime(pace.unScaleTime);
  if (delay.Waiting(t)) return;
  const float now = GetObject().LocalRotation();
  if (partIndex < 0 || now == tagetAngle) {
    velocity = pace.Draw();
    if (partIndex < 0 || partIndex > kParts) {
      partIndex = 0;
      tagetAngle = partAngle[0];
      delay.Draw();
      return;
    }
    ++partIndex;
    tagetAngle = partIndex < kParts ? partAngle[static_cast<std::size_t>(partIndex)] : defaultAngle;
  }
  GetObject().SetLocalRotation(engine::MoveTowards(now, tagetAngle, velocity * t));
}

}  // namespace nubo
