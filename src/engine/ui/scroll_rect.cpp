#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {

namespace {

/// Resistance past an edge: the further out, the less the content follows.
float RubberDelta(float over, float viewSize) {
  constexpr float kStiffness = 0.55f;
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * kStiffness / viewSize + 1)) * viewSize * Sign(over);
}

/// A critically damped spring towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

constexpr float kRestSpeed = 1;  // canvas pixels per second below which a glide stops

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return Find<RectTransform>();
}

Vec2 ScrollRect::OutOfBounds(Vec2 delta) const {
  RectTransform* c = content.Get();
  RectTransform* v = Viewport();
  if (!c || !v || movementType == MovementType::Unrestricted) return {};
  Rect content = c->GetRect();
  content.x += delta.x;
  content.y += delta.y;
  const Rect view = v->GetRect();
  auto axis = [](float lo, float size, float viewLo, float viewSize) {
    // Content smaller than the view rests at the view's start; larger content must cover it.
    if (size <= viewSize) return viewLo - lo;
    if (lo > viewLo) return viewLo - lo;
    if (lo + size < viewLo + viewSize) return viewLo + viewSize - (lo + size);
    return 0.f;
  };
  Vec2 out{axis(content.x, content.w, view.x, view.w), axis(content.y, content.h, view.y, view.h)};
  return Masked(out);
}

void ScrollRect::OnPointerDown(const PointerEvent& /*event*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  RectTransform* c = content.Get();
  if (!c) return;
  dragging_ = true;
  tracked_ = false;
  velocity_ = {};
  pointerStart_ = event.pressPosition;  // the content keeps to the finger from where it went down
  contentStart_ = c->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  RectTransform* c = content.Get();
  if (!c || !dragging_) return;
  Vec2 position = contentStart_ + Masked(event.position - pointerStart_);
  const Vec2 offset = OutOfBounds(position - c->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Rect view = Viewport()->GetRect();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.w);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.h);
  }
  c->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEvent& event) {
  RectTransform* c = content.Get();
  if (!c) return;
  // Turning away from the user shows what lies above (or, for a sideways list, to the left).
  const float step = event.scroll * wheelStep;
  Vec2 delta = vertical ? Vec2{0, step} : Vec2{step, 0};
  Vec2 position = c->AnchoredPosition() + Masked(delta);
  if (movementType != MovementType::Unrestricted) position += OutOfBounds(position - c->AnchoredPosition());
  velocity_ = {};
  c->SetAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = GetEngine().GetTime().unscaledDeltaTime;
  if (dt <= 0) return;
  Vec2 position = c->AnchoredPosition();
  if (dragging_) {
    // Follow the finger's speed, smoothed, for the glide after letting go.
    if (tracked_) {
      const Vec2 now = (position - lastPosition_) / dt;
      velocity_ = Vec2::Lerp(velocity_, now, std::min(1.f, dt * 10));
    }
    tracked_ = true;
    lastPosition_ = position;
    return;
  }
  const Vec2 offset = OutOfBounds({});
  for (int axis = 0; axis < 2; ++axis) {
    float& p = axis == 0 ? position.x : position.y;
    float& v = axis == 0 ? velocity_.x : velocity_.y;
    const float o = axis == 0 ? offset.x : offset.y;
    if (movementType == MovementType::Elastic && o != 0) {
      p = SmoothDamp(p, p + o, v, elasticity, dt);
      if (std::fabs(v) < kRestSpeed) v = 0;
    } else if (inertia) {
      v *= std::pow(decelerationRate, dt);
      if (std::fabs(v) < kRestSpeed) v = 0;
      p += v * dt;
    } else {
      v = 0;
    }
  }
  if (movementType == MovementType::Clamped) {
    const Vec2 clamp = OutOfBounds(position - c->AnchoredPosition());
    position += clamp;
    if (clamp.x != 0) velocity_.x = 0;
    if (clamp.y != 0) velocity_.y = 0;
  }
  if (!(position == c->AnchoredPosition())) c->SetAnchoredPosition(position);
}

}  // namespace engine
