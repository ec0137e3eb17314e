/*
 * Fits a rig's drawing into the rectangle that the canvas passes to EmitGraphic and emits its
 * parts there. The rectangle is kept because GetPlacement works from it and takes no arguments.
 * While enabled, the tracks move on in AdvanceFrame, by scaled or unscaled time.
 */
#include "engine/anim/ui_skeleton.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"

namespace engine {

void UiSkeleton::Describe(Fields& fields) {
  fields("rig", rig_);
  fields("skin", skin_);
  fields("animation", animation_);
  fields("loop", loop_);
  fields("timeScale", timeScale_);
  fields("color", color_);
  fields("unscaledTime", unscaledTime_);
}

void UiSkeleton::OnCreate() {
  if (!animation_.empty() && !Current(0).Valid()) SetAnimation(0, animation_, loop_, 0);
}

void UiSkeleton::OnEnable() { GetEngine().Animation().Add(*this, Life()); }
void UiSkeleton::OnDisable() { GetEngine().Animation().Remove(*this); }

void UiSkeleton::AdvanceFrame(const Time& time) {
  Advance(unscaledTime_ ? time.unscaledDeltaTime : time.deltaTime);
}

RigPlayer::Placement UiSkeleton::GetPlacement() const {
  const auto& rig = rig_.Get();
  // A canvas without size would make the scale below divide by zero.
  if (!rig || rig->canvas.x <= 0 || rig->canvas.y <= 0) return {};
  // Canvas pixels per drawing pixel, fitting the whole drawing; y runs down on the screens.
  const float k = std::min(rect_.w / rig->canvas.x, rect_.h / rig->canvas.y);
  const float facing = GetObject().WorldScale().x < 0 ? -1.f : 1.f;
  const Vec2 corner{rect_.x + (rect_.w - rig->canvas.x * k) / 2, rect_.y + (rect_.h - rig->canvas.y * k) / 2};
  const float centre = rect_.x + rect_.w / 2;
  Vec2 origin = corner + rig->origin * k;
  // Mirrors about the rectangle's middle, so the drawing stays inside it. A 200x400 canvas in a
  // 100x100 rectangle at (0, 0) gives k 0.25 and corner (25, 0); a rig origin x of 120 then lands
  // at 55, or at 45 when mirrored.
  origin.x = centre + (origin.x - centre) * facing;
  const float unit = rig->pixelsPerUnit * k;
  return {origin, {unit * facing, 0}, {0, -unit}};
}

void UiSkeleton::EmitGraphic(DrawList& out, const Rect& rect, Color tint) {
  // Set before Draws, which needs the placement for this rectangle and not the previous one.
  rect_ = rect;
  const auto& rig = GetRig();
  if (!rig) return;
  EmitRigParts(GetEngine(), *rig, Draws(), tint, sprites_, out);
}

}  // namespace engine
