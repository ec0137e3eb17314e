/*
 * Gives the princess her fade, size, facing and animations, for a sequence elsewhere to put in
 * order. Her facing lives in the sign of the x scale and her size in y, so resizing and turning
 * each preserve the other.
 */
#include "enemy/boss/elder/princess_control.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

engine::Skeleton* PrincessControl::SkeAnim() const {
  if (!skeAnim) skeAnim = Find<engine::Skeleton>();
  return skeAnim.Get();
}

void PrincessControl::SetColor_Alpha(float alpha) {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return;
  engine::Color color = skeleton->GetColor();
  color.a = std::clamp(alpha, 0.f, 1.f);
  skeleton->SetColor(color);
}

float PrincessControl::GetColor_Alpha() const {
  const engine::Skeleton* skeleton = SkeAnim();
  // Reporting full alpha without a skeleton ends the loop in IE_Show at once instead of leaving it
  // waiting forever.
  return skeleton ? skeleton->GetColor().a : 1;
}

engine::Routine PrincessControl::IE_Show(float duration) {
  if (duration <= 0) {
    SetColor_Alpha(1);
    co_return;
  }
  // Only the missing alpha is spread over the time: from 0.5 over 2 seconds gives 0.25 a second.
  const float speed = (1 - GetColor_Alpha()) / duration;
  while (GetColor_Alpha() < 1) {
    SetColor_Alpha(std::min(GetColor_Alpha() + speed * GetEngine().GetTime().deltaTime, 1.f));
    co_await engine::NextFrame();
  }
}

void PrincessControl::SetScale(float value) {
  const engine::Vec2 now = GetObject().LocalScale();
  GetObject().SetLocalScale({now.x < 0 ? -value : value, value});
}

DirectionState PrincessControl::Direction() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

void PrincessControl::SetDirection(DirectionState direction) {
  // Scale() reads y, which carries no facing, so turning twice the same way changes nothing.
  GetObject().SetLocalScale({direction == DirectionState::Right ? Scale() : -Scale(), Scale()});
}

void PrincessControl::SetAnim_Idle() {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetAnimation(0, animIdle, true);
}

void PrincessControl::SetAnim_Move() {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetAnimation(0, animMove, true);
}

float PrincessControl::SetAnim_Kiss() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipKiss, 1);
  if (effectKiss) effectKiss->Play();
  engine::Skeleton* skeleton = SkeAnim();
  // The length lets the caller wait out the kiss; it is 0 without a skeleton.
  return skeleton ? skeleton->SetAnimation(0, animKiss, false).Length() : 0;
}

void PrincessControl::SetAnim_Jump() {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return;
  skeleton->SetAnimation(0, animJump, false);
  // Queued behind the single jump so that she settles back into idle.
  skeleton->QueueAnimation(0, animIdle, true);
}

}  // namespace nubo
