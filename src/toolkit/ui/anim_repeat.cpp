#include "toolkit/ui/anim_repeat.h"

#include <algorithm>

#include "toolkit/ui/ui_time.h"

namespace nubo {

void AnimRepeat::OnCreate() { velocity = std::max(velocity, 0.f); }

void AnimRepeat::Start() {
  rect = Find<engine::RectTransform>();
  if (rect) rect->SetAnchoredPosition(StartPoint);
}

void AnimRepeat::Update() {
  if (!rect || StartPoint == EndPoint || velocity <= 0) return;
  const engine::Vec2 target = toEnd ? EndPoint : StartPoint;
  const engine::Vec2 next =
      engine::MoveTowards(rect->AnchoredPosition(), target, velocity * UiDeltaTime(unScaleTime));
  rect->SetAnchoredPosition(next);
  if (next != target) return;
  if (!toEnd)
    toEnd = true;
  else if (isLoop)
    toEnd = false;
  else
    rect->SetAnchoredPosition(StartPoint);
}

}  // namespace nubo
