/*
 * Samples keyed clips onto UI objects, one clip at a time. Play picks a clip by name, rewinds the
 * clock and poses the targets at once; Update then advances the clock, settles what happens at the
 * end of the clip and calls Sample. Sample finds the two keys around the current time for each
 * track and writes the blend into the target's transform, canvas group or graphic. Clip index and
 * clock are the shared state, and a negative index means nothing plays.
 */
#include "engine/ui/ui_animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

float Eased(UiEase ease, float t) {
  constexpr float kBack = 1.70158f;  // the usual overshoot of a back ease
  switch (ease) {
    case UiEase::Linear:
      return t;
    case UiEase::In:
      return t * t;
    case UiEase::Out:
      return 1 - (1 - t) * (1 - t);
    case UiEase::InOut:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case UiEase::OutBack: {
      const float u = t - 1;
      // This passes 1 before settling there: t = 0.5 gives about 1.09, while t = 0 gives 0 and t =
      // 1 gives 1.
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case UiEase::Step:
      return t < 1 ? 0.f : 1.f;
  }
  return t;
}

/// The two keys around `time` and the eased share of the way between them.
void Around(const std::vector<UiKey>& keys, float time, const UiKey*& a, const UiKey*& b, float& t) {
  a = b = &keys.front();
  t = 0;
  if (time <= keys.front().time) return;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Needs keys sorted by time. With keys at 0.2 and 0.6, time 0.3 is a quarter of the way, which
    // In eases to 0.0625. When two keys share a time, the later one wins from that moment, giving
    // a jump.
    if (time < keys[i].time) {
      a = &keys[i - 1];
      b = &keys[i];
      const float span = b->time - a->time;
      t = Eased(b->ease, span > 0 ? (time - a->time) / span : 1);
      return;
    }
  }
  a = b = &keys.back();
}

}  // namespace

float UiClip::Length() const {
  float length = 0;
  for (const auto& track : tracks)
    for (const auto& key : track.keys) length = std::max(length, key.time);
  return length;
}

void UiAnimator::OnEnable() {
  if (!defaultClip.empty()) Play(defaultClip);
}

std::string UiAnimator::Current() const {
  return playing_ >= 0 ? clips[static_cast<std::size_t>(playing_)].name : std::string();
}

void UiAnimator::Play(const std::string& name) {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) {
      playing_ = static_cast<int>(i);
      time_ = 0;
      Sample();
      return;
    }
  GetEngine().Log().Warningf("{}: no UI clip named '{}'", GetObject().Path(), name);
}

void UiAnimator::Update() {
  if (playing_ < 0) return;
  const Time& t = GetEngine().GetTime();
  time_ += unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  const UiClip& clip = clips[static_cast<std::size_t>(playing_)];
  const float length = clip.Length();
  if (time_ >= length) {
    // A looping clip of zero length takes the other branch, because fmod by zero gives NaN.
    if (clip.loop && length > 0) {
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      // The final pose is written before playing_ is cleared, since Sample does nothing once it is
      // negative.
      Sample();
      if (!clip.next.empty())
        Play(clip.next);
      else
        playing_ = -1;
      return;
    }
  }
  Sample();
}

Object* UiAnimator::TargetOf(const UiTrack& track) {
  if (track.target.empty()) return &GetObject();
  return GetObject().FindPath(track.target);
}

Vec2 UiAnimator::RestOf(Object& target) {
  for (const auto& [object, rest] : rest_)
    if (object.Get() == &target) return rest;
  const auto* rt = target.Find<RectTransform>();
  const Vec2 rest = rt ? rt->AnchoredPosition() : Vec2{};
  // Remembered for later samples and clips, so offsets never pile up: a rest of (10, 0) with a key
  // of (0, 20) gives (10, 20) however often it is sampled.
  rest_.emplace_back(&target, rest);
  return rest;
}

void UiAnimator::Sample() {
  if (playing_ < 0) return;
  const UiClip& clip = clips[static_cast<std::size_t>(playing_)];
  for (const UiTrack& track : clip.tracks) {
    if (track.keys.empty()) continue;
    Object* target = TargetOf(track);
    if (!target) continue;
    const UiKey* a = nullptr;
    const UiKey* b = nullptr;
    float t = 0;
    Around(track.keys, time_, a, b, t);
    const Vec2 value = Vec2::Lerp(a->value, b->value, t);
    switch (track.property) {
      case UiProperty::Position:
        if (auto* rt = target->Find<RectTransform>()) rt->SetAnchoredPosition(RestOf(*target) + value);
        break;
      case UiProperty::Scale:
        target->SetLocalScale(value);
        break;
      case UiProperty::Rotation:
        target->SetLocalRotation(value.x);
        break;
      case UiProperty::Alpha:
        // A canvas group takes precedence; the graphic's tint is touched only when the target has
        // none.
        if (auto* group = target->Find<CanvasGroup>())
          group->SetAlpha(value.x);
        else if (auto* graphic = target->Find<Graphic>())
          graphic->SetTint(graphic->Tint().WithAlpha(Clamp01(value.x)));
        break;
      case UiProperty::Color:
        if (auto* graphic = target->Find<Graphic>()) graphic->SetTint(Color::Lerp(a->color, b->color, t));
        break;
    }
  }
}

}  // namespace engine
