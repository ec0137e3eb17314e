/*
 * Plays the gorilla's own animations and turns skeleton events into a sound or a callback. The
 * heavy and banana throws store their callback, start the animation and answer its length, so a
 * caller can wait that long while the event fires the callback in between. The gong throw is
 * handed to the common skin instead. The skeleton is looked up on first use, which also hooks up
 * the events.
 */
#include "enemy/boss/gorrila/gorrila_skin.h"

#include "enemy/boss/boss_skin.h"
#include "engine/anim/skeleton.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void GorrilaSkin::Describe(engine::Fields& fields) {
  fields("animIdle", animIdle);
  fields("animAttack_ChiengIdle", animAttack_ChiengIdle);
  fields("animAttack_NemDo_1", animAttack_NemDo_1);
  fields("animAttack_NemDo_2", animAttack_NemDo_2);
  fields("animAttack_NemChuoi", animAttack_NemChuoi);
  fields("clipDamDat", clipDamDat);
  fields("eventDamDat", eventDamDat);
  fields("eventAttack_DenDo", eventAttack_DenDo);
  fields("eventAttack_NemChuoi", eventAttack_NemChuoi);
  fields("trackDefault", trackDefault);
}

// The skeleton is found, and its events heard, once.
engine::Skeleton* GorrilaSkin::SkeAnim() {
  if (!skeAnim) {
    skeAnim = Find<engine::Skeleton>();
    // Subscribing in the same branch as the lookup keeps later calls from adding a second handler;
    // if no skeleton was found, the next call tries again.
    if (skeAnim)
      skeAnim->OnEvent(*this, [this](const engine::SkeletonEvent& event) { AnimationState_Event(event); });
  }
  return skeAnim.Get();
}

void GorrilaSkin::Start() {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetAnimation(trackDefault, animIdle, true);
}

BossSkin* GorrilaSkin::Common() const { return Find<BossSkin>(); }

float GorrilaSkin::SetAttack_ChiengIdle() {
  engine::Skeleton* skeleton = SkeAnim();
  return skeleton ? skeleton->SetAnimation(trackDefault, animAttack_ChiengIdle, true).Length() : 0;
}

float GorrilaSkin::SetAttack_Chieng(std::function<void()> onAttackChieng) {
  // Called for its side effect alone: it makes sure the events are heard during the common skin's
  // animation too.
  SkeAnim();
  BossSkin* common = Common();
  return common ? common->SetAnim_Fire(std::move(onAttackChieng)) : 0;
}

float GorrilaSkin::SetAttack_NemDo(std::function<void()> onAttack) {
  onAttackNemDo = std::move(onAttack);
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return 0;
  const float first = skeleton->SetAnimation(trackDefault, animAttack_NemDo_1, false).Length();
  const float second = skeleton->QueueAnimation(trackDefault, animAttack_NemDo_2, false).Length();
  skeleton->QueueAnimation(trackDefault, animIdle, true);
  // The queued idle is left out: parts of 0.6 and 0.9 seconds answer 1.5.
  return first + second;
}

float GorrilaSkin::SetAttack_NemChuoi(std::function<void()> onAttack) {
  onAttackNemChuoi = std::move(onAttack);
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return 0;
  const float length = skeleton->SetAnimation(trackDefault, animAttack_NemChuoi, false).Length();
  skeleton->QueueAnimation(trackDefault, animIdle, true);
  return length;
}

void GorrilaSkin::AnimationState_Event(const engine::SkeletonEvent& event) {
  if (event.name == eventDamDat) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipDamDat, 1);
  } else if (event.name == eventAttack_DenDo) {
    // The callback is kept after the call, so a further event of this name calls it again until a
    // new one is set.
    if (onAttackNemDo) onAttackNemDo();
  } else if (event.name == eventAttack_NemChuoi) {
    if (onAttackNemChuoi) onAttackNemChuoi();
  }
}

}  // namespace nubo
