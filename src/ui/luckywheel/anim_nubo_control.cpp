/*
 * Plays the hero's clips on track 0 of a skeleton looked up on first use and then kept. Without a
 * skeleton the animation calls do nothing, while turning still works.
 */
#include "ui/luckywheel/anim_nubo_control.h"

#include <cmath>

namespace nubo {

engine::UiSkeleton* AnimNuboControl::Skeleton() {
  if (!skeAnim) skeAnim = GetObject().Find<engine::UiSkeleton>();
  return skeAnim.Get();
}

void AnimNuboControl::Face(float sign) {
  const engine::Vec2 scale = GetObject().LocalScale();
  // The width is taken from the height, so repeated calls never flip the hero back: at height 0.8,
  // left gives -0.8 and right 0.8.
  const float s = scale.y;
  GetObject().SetLocalScale({sign * std::fabs(s), s});
}

void AnimNuboControl::SetDirect_Left() { Face(-1); }
void AnimNuboControl::SetDirect_Right() { Face(1); }

void AnimNuboControl::SetAnim_Idle() {
  if (engine::UiSkeleton* skeleton = Skeleton()) skeleton->SetAnimation(0, animIdle, true);
}

void AnimNuboControl::SetAnim_Move() {
  if (engine::UiSkeleton* skeleton = Skeleton()) skeleton->SetAnimation(0, animMove, true);
}

void AnimNuboControl::SetAnim_Happy() {
  engine::UiSkeleton* skeleton = Skeleton();
  if (!skeleton) return;
  skeleton->SetAnimation(0, animHappy, false);
  skeleton->QueueAnimation(0, animHappy, false);
  skeleton->QueueAnimation(0, animIdle, true);
}

}  // namespace nubo
