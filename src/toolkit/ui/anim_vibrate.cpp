#include "toolkit/ui/anim_vibrate.h"

#include <algorithm>

#include "toolkit/ui/ui_time.h"

namespace nubo {

void AnimVibrate::OnCreate() {
  delay.minDelay = std::max(delay.minDelay, 0.f);
  delay.maxDelay = delay.isRandomDelay ? std::max(delay.minDelay, delay.maxDelay) : delay.minDelay;
  minVelocity = std::max(minVelocity, 0.f);
  maxVelocity = isRandomVelocity ? std::max(minVelocity, maxVelocity) : minVelocity;
}

void AnimVibrate::Start() {
  defaultAngle = tagetAngle = GetObject().LocalRotation();
  partAngle = {defaultAngle + angle, defaultAngle - angle, defaultAngle + angle, defaultAngle - angle};
  delay.Draw();
}

void AnimVibrate::Update() {
  const float t = UiDeltaTime(unScaleTime);
  if (delay.Waiting(t)) return;
  const float now = GetObject().LocalRotation();
  if (partIndex < 0 || now == tagetAngle) {
    velocity = DrawVelocity(isRandomVelocity, minVelocity, maxVelocity);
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
