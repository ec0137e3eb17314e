/*
 * Plays the hero's animations by name on the skeleton, which each call looks up afresh. Without a
 * skeleton the setters do nothing, and the calls that return a value fall back to the object's own
 * position or 0. Body moves, the mega mouth and shots run on separate tracks, so starting one does
 * not replace another.
 */
#include "gameplay/hero/skin/skin_control.h"

#include "engine/anim/skeleton.h"
#include "gameplay/hero/skin/skin_color.h"

namespace nubo {

engine::Skeleton* SkinControl::SkeAnim() const { return Find<engine::Skeleton>(); }
SkinColor* SkinControl::GetSkinColor() const { return Find<nubo::SkinColor>(); }

std::string SkinControl::SkinName() const { return skinData ? skinData->SkinName() : std::string(); }

engine::Vec2 SkinControl::GunPoint() const {
  engine::Skeleton* skeleton = SkeAnim();
  return skeleton ? skeleton->BonePosition(gunPoint) : Position();
}

void SkinControl::Body(const std::string& animation, bool loop) {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetAnimation(ANIM_TRACK_NORMAL, animation, loop);
}

void SkinControl::SetAnim_Idle() { Body(animIdle, true); }
void SkinControl::SetAnim_Run() { Body(animRun, true); }
void SkinControl::SetAnim_Walk() { Body(animWalk, true); }
void SkinControl::SetAnim_Jump() { Body(animJump, true); }
void SkinControl::SetAnim_Falling() { Body(animFalling, true); }
void SkinControl::SetAnim_Swim() { Body(animSwim, true); }
void SkinControl::SetAnim_Die() { Body(animDie, true); }

void SkinControl::SetAnim_Win() {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return;
  // Plays the win twice, then idles in a loop: the two queued entries follow the first instead of
  // cutting it off.
  skeleton->SetAnimation(ANIM_TRACK_NORMAL, animWin, false);
  skeleton->QueueAnimation(ANIM_TRACK_NORMAL, animWin, false);
  skeleton->QueueAnimation(ANIM_TRACK_NORMAL, animIdle, true);
}

float SkinControl::SetAnim_Kiss() {
  engine::Skeleton* skeleton = SkeAnim();
  return skeleton ? skeleton->SetAnimation(ANIM_TRACK_NORMAL, animKiss, false).Length() : 0;
}

void SkinControl::SetAnim_Mega(bool on) {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return;
  // Only the mega track changes, so the body's animation runs on beneath it.
  if (on)
    skeleton->SetAnimation(ANIM_TRACK_MEGA, animEatNubos, true);
  else
    skeleton->SetEmpty(ANIM_TRACK_MEGA, 0);
}

void SkinControl::SetAnim_Shoot() {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return;
  skeleton->SetAnimation(ANIM_TRACK_GUN, animShoot, false);
  // Empties the gun track after the shot, handing the pose back to the other tracks.
  skeleton->QueueEmpty(ANIM_TRACK_GUN, 0, 0);
}

}  // namespace nubo
