#pragma once
/// Animated characters on the screens: a rig drawn inside its UI rectangle.

#include <string>
#include <unordered_map>

#include "engine/anim/animation.h"
#include "engine/anim/rig_player.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A skeleton drawn by the canvas: the rig's whole drawing is fitted into the object's rectangle,
/// and a negative x scale on the object mirrors it. Bone positions are canvas pixels.
class UiSkeleton final : public Graphic, public RigPlayer, private Animated {
 public:
  UiSkeleton() { raycastTarget_ = false; }
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void EmitGraphic(DrawList& out, const Rect& rect, Color tint) override;

  /// Whether it keeps moving while game time is stopped (pause, shop).
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool on) { unscaledTime_ = on; }

 protected:
  Placement GetPlacement() const override;

 private:
  void AdvanceFrame(const Time& time) override;

  std::string animation_;
  bool loop_ = true;
  bool unscaledTime_ = false;
  Rect rect_;  // where the canvas last drew it
  std::unordered_map<int, const Sprite*> sprites_;
};

}  // namespace engine
