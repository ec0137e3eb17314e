#include "toolkit/ui/item_move.h"

#include <algorithm>

#include "toolkit/ui/ui_time.h"

namespace nubo {

std::span<const char* const> EnumNames(ItemMove::MoveType) {
  static constexpr const char* kNames[] = {"None", "PingPong"};
  return kNames;
}

void ItemMove::Describe(engine::Fields& fields) {
  fields("hidePos", hidePos);
  fields("hideTime", hideTime);
  fields("hideType", hideType);
  fields("hideForcePingPong", hideForcePingPong);
  fields("showPos", showPos);
  fields("showTime", showTime);
  fields("showType", showType);
  fields("showForcePingPong", showForcePingPong);
}

void ItemMove::OnCreate() {
  hideTime = std::max(hideTime, 0.f);
  showTime = std::max(showTime, 0.f);
  hideForcePingPong = std::max(hideForcePingPong, 0.f);
  showForcePingPong = std::max(showForcePingPong, 0.f);
}

engine::RectTransform* ItemMove::RectTF() {
  if (!thisRectTF) thisRectTF = Find<engine::RectTransform>();
  return thisRectTF.Get();
}

void ItemMove::Set_Show() {
  isShow = true;
  if (engine::RectTransform* rect = RectTF()) rect->SetAnchoredPosition(showPos);
  GetObject().SetActive(true);
}

void ItemMove::Set_Hide() {
  isShow = false;
  if (engine::RectTransform* rect = RectTF()) rect->SetAnchoredPosition(hidePos);
  GetObject().SetActive(false);
}

engine::Routine ItemMove::Changing_Show(float delay, bool unScaleTime) {
  return Changing(true, delay, unScaleTime);
}

engine::Routine ItemMove::Changing_Hide(float delay, bool unScaleTime) {
  return Changing(false, delay, unScaleTime);
}

engine::Routine ItemMove::MoveTo(engine::Vec2 target, float speed, bool show, bool unScaleTime) {
  const engine::Ref<ItemMove> self = this;
  while (true) {
    engine::RectTransform* rect = RectTF();
    if (!rect) break;
    const engine::Vec2 next =
        engine::MoveTowards(rect->AnchoredPosition(), target, speed * UiDeltaTime(unScaleTime));
    rect->SetAnchoredPosition(next);
    if (next == target) break;
    co_await engine::EndOfFrame();
    if (!self || IsShow() != show) co_return;
  }
}

engine::Routine ItemMove::Changing(bool show, float delay, bool unScaleTime) {
  // The routine runs on the menu control's object: it must not outlive this item.
  const engine::Ref<ItemMove> self = this;
  const engine::Vec2 to = show ? showPos : hidePos;
  const engine::Vec2 from = show ? hidePos : showPos;
  const float distance = engine::Vec2::Distance(hidePos, showPos);
  float time = show ? showTime : hideTime;
  if (!(time > 0)) time = kFallbackTime;
  const bool pingPong = (show ? showType : hideType) == MoveType::PingPong;
  const float force = show ? showForcePingPong : hideForcePingPong;

  isChanging = true;
  isShow = show;
  if (show) GetObject().SetActive(true);
  while (IsShow() == show && delay > 0) {
    delay -= UiDeltaTime(unScaleTime);
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  if (IsShow() != show) co_return;

  if (pingPong) {
    // Past the target by `force` along the line from the start, then back.
    const engine::Vec2 overshoot = distance > 0 ? from + (to - from) * ((distance + force) / distance) : from;
    const float speed = (distance + 2 * force) / time;
    co_await MoveTo(overshoot, speed, show, unScaleTime);
    if (!self || IsShow() != show) co_return;
    co_await MoveTo(to, speed, show, unScaleTime);
  } else {
    co_await MoveTo(to, distance / time, show, unScaleTime);
  }
  if (!self || IsShow() != show) co_return;
  isChanging = false;
  if (!show) GetObject().SetActive(false);
}

}  // namespace nubo
