#include "toolkit/ui/anim_heart_beat.h"

#include <algorithm>

#include "toolkit/ui/ui_time.h"

namespace nubo {

void AnimHeartBeat::OnCreate() {
  pace.Clamp(kMinVelocity);
  delay.Clamp();
}

void AnimHeartBeat::Start() {
  defaultScale = GetObject().LocalScale();
  delay.Draw();
}

void AnimHeartBeat::Update() {
  const float t = UiDeltaTime(pace.unScaleTime);
  if (partScale.empty()) return;
  if (delay.Waiting(t)) return;
  const engine::Vec2 scale = GetObject().LocalScale();
  const int parts = static_cast<int>(partScale.size());
  if (partIndex < 0 || scale == tagetScale) {
    velocity = pace.Draw();
    if (partIndex < 0 || partIndex > parts) {
      partIndex = 0;
      tagetScale = {partScale[0], partScale[0]};
      delay.Draw();
      return;
    }
    ++partIndex;
    tagetScale = partIndex < parts ? engine::Vec2{partScale[static_cast<std::size_t>(partIndex)],
                                                  partScale[static_cast<std::size_t>(partIndex)]}
                                   : defaultScale;
  }
  GetObject().SetLocalScale(engine::MoveTowards(scale, tagetScale, velocity * t));
}

}  // namespace nubo
