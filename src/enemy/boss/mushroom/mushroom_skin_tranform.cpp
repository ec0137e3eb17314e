/*
 * Swaps two skeletons by switching their objects on and off, and covers the swap with an animation
 * on a third one. Both timed changes go through BeginChange, which keeps a single routine handle,
 * while SetSkin_A and SetSkin_B swap at once and leave a running change going.
 */
#include "enemy/boss/mushroom/mushroom_skin_tranform.h"

#include "engine/anim/skeleton.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {
void Show(engine::Skeleton* skeleton, bool on) {
  if (skeleton) skeleton->GetObject().SetActive(on);
}
}  // namespace

void MushroomSkinTranform::Describe(engine::Fields& fields) {
  fields("skeAnimTranfrom", skeAnimTranfrom);
  fields("skeAnimAlpha", skeAnimAlpha);
  fields("skeAnimBeta", skeAnimBeta);
  fields("animTranform_A2B", animTranform_A2B);
  fields("animTranform_B2A", animTranform_B2A);
  fields("clipTranform", clipTranform);
}

void MushroomSkinTranform::SetSkin_A() {
  Show(skeAnimAlpha.Get(), true);
  Show(skeAnimBeta.Get(), false);
}

void MushroomSkinTranform::SetSkin_B() {
  Show(skeAnimAlpha.Get(), false);
  Show(skeAnimBeta.Get(), true);
}

void MushroomSkinTranform::SetTranform_A2B(std::function<void()> onComplete) {
  BeginChange(true, std::move(onComplete));
}

void MushroomSkinTranform::SetTranform_B2A(std::function<void()> onComplete) {
  BeginChange(false, std::move(onComplete));
}

void MushroomSkinTranform::BeginChange(bool toTurret, std::function<void()> onComplete) {
  // Stopping the old routine also drops its onComplete, so a change that is replaced midway never
  // reports back.
  if (routine) Stop(routine);
  routine = Run(IE_Tranform(toTurret, std::move(onComplete)));
}

float MushroomSkinTranform::Play(const std::string& animation) {
  engine::Skeleton* skeleton = skeAnimTranfrom.Get();
  // A missing skeleton answers 0, so the forms still swap and the callback still comes, with no
  // animation to wait for.
  return skeleton ? skeleton->SetAnimation(0, animation, false, 0).Length() : 0;
}

float MushroomSkinTranform::SetAnimation_A2B() { return Play(animTranform_A2B); }
float MushroomSkinTranform::SetAnimation_B2A() { return Play(animTranform_B2A); }

// The burst hides the swap: the form that is left shows until its middle, the new one after it.
engine::Routine MushroomSkinTranform::IE_Tranform(bool toTurret, std::function<void()> onComplete) {
  Show(skeAnimTranfrom.Get(), true);
  // The starting form is set again because a replaced change may have left either form showing.
  if (toTurret)
    SetSkin_A();
  else
    SetSkin_B();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipTranform, 1);
  const float length = toTurret ? SetAnimation_A2B() : SetAnimation_B2A();
  // An animation of 1.2 seconds swaps the forms at 0.6.
  co_await engine::Seconds(length / 2);
  if (toTurret)
    SetSkin_B();
  else
    SetSkin_A();
  co_await engine::Seconds(length / 2);
  Show(skeAnimTranfrom.Get(), false);
  // Cleared before the callback, so that a change started from inside onComplete neither stops
  // this routine nor has its new handle wiped.
  routine = {};
  if (onComplete) onComplete();
}

}  // namespace nubo
