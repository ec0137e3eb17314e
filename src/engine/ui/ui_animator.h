#pragma once
/// Small keyed UI clips played by name or trigger: bounces, pops, fades.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// What a track animates. Position is an offset from where the object rested when first animated;
/// scale and rotation (degrees, in x) are absolute; alpha fades the target's canvas group (or its
/// graphic); colour tints its graphic.
enum class UiProperty { Position, Scale, Rotation, Alpha, Color };
inline std::span<const char* const> EnumNames(UiProperty) {
  static constexpr const char* kNames[] = {"Position", "Scale", "Rotation", "Alpha", "Color"};
  return kNames;
}

/// How a key is reached from the one before it.
enum class UiEase { Linear, In, Out, InOut, OutBack, Step };
inline std::span<const char* const> EnumNames(UiEase) {
  static constexpr const char* kNames[] = {"Linear", "In", "Out", "InOut", "OutBack", "Step"};
  return kNames;
}

/// One key: at `time` seconds, `value` (position, scale, rotation in x, alpha in x) or `color`.
struct UiKey {
  float time = 0;
  Vec2 value;
  Color color;
  UiEase ease = UiEase::Linear;
  void Describe(Fields& fields) {
    fields("time", time);
    fields("value", value);
    fields("color", color);
    fields("ease", ease);
  }
};

/// The keys of one property of one object, named by a path from the animator's object ("" itself).
struct UiTrack {
  std::string target;
  UiProperty property = UiProperty::Scale;
  std::vector<UiKey> keys;
  void Describe(Fields& fields) {
    fields("target", target);
    fields("property", property);
    fields("keys", keys);
  }
};

/// A named clip. When it ends it loops, goes on to `next`, or holds its last pose.
struct UiClip {
  std::string name;
  bool loop = false;
  std::string next;
  std::vector<UiTrack> tracks;
  void Describe(Fields& fields) {
    fields("name", name);
    fields("loop", loop);
    fields("next", next);
    fields("tracks", tracks);
  }
  float Length() const;
};

/// Plays UI clips from data. A trigger names the clip to play; `defaultClip` plays when enabled.
/// A button's colour transition sets its graphic's tint every frame, so fade or tint a button
/// through a canvas group or a child instead.
class UiAnimator final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("clips", clips);
    fields("defaultClip", defaultClip);
    fields("unscaledTime", unscaledTime);
  }
  void OnEnable() override;
  void Update() override;

  /// Plays the clip of that name from its start; a warning when there is none.
  void SetTrigger(const std::string& name) { Play(name); }
  void Play(const std::string& name);
  void Stop() { playing_ = -1; }
  bool IsPlaying() const { return playing_ >= 0; }
  /// The clip playing, or empty.
  std::string Current() const;
  float ClipTime() const { return time_; }

  void AddClip(UiClip clip) { clips.push_back(std::move(clip)); }
  void SetUnscaledTime(bool on) { unscaledTime = on; }

 private:
  void Sample();
  Object* TargetOf(const UiTrack& track);
  Vec2 RestOf(Object& target);

  std::vector<UiClip> clips;
  std::string defaultClip;
  bool unscaledTime = false;

  int playing_ = -1;
  float time_ = 0;
  std::vector<std::pair<Ref<Object>, Vec2>> rest_;  // each target's anchored position at rest
};

}  // namespace engine
