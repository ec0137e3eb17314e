/*
 * Starts the boss's one-shot animations and turns the events they raise into sounds, a camera
 * shake and callbacks. A call stores its callbacks first, then plays its sound and starts the
 * animation, so an event finds the new callbacks in place. Attacks go on `trackAttack`, while the
 * entrance and the summoning go on `trackNormal` and replace what plays there. The returned length
 * lets the caller wait for the end.
 */
#include "enemy/boss/evil_santa/evil_santa_skin.h"

#include "engine/anim/skeleton.h"
#include "gameplay/cam_effect.h"
#include "gameplay/camera_follow.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {
void PlayClip(const engine::AudioClip& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
}
// Calling an empty `std::function` throws, and a callback is empty until its first call has set
// it.
void RunIfSet(const std::function<void()>& call) {
  if (call) call();
}
}  // namespace

void EvilSantaSkin::Describe(engine::Fields& fields) {
  fields("camEffectGrrr", camEffectGrrr);
  fields("boneFirePoint", boneFirePoint);
  fields("animIntro", animIntro);
  fields("animAttack1", animAttack1);
  fields("animAttack2", animAttack2);
  fields("animCallSnowMan", animCallSnowMan);
  fields("clipIntro", clipIntro);
  fields("clipDrop", clipDrop);
  fields("clipAttack1", clipAttack1);
  fields("clipAttack2", clipAttack2);
  fields("clipCallSnowMan", clipCallSnowMan);
  fields("eventDrop", eventDrop);
  fields("eventLayDo1", eventLayDo1);
  fields("eventAttack1", eventAttack1);
  fields("eventLayDo2", eventLayDo2);
  fields("eventAttack2", eventAttack2);
  fields("evenCallSnowMan", evenCallSnowMan);
  fields("trackNormal", trackNormal);
  fields("trackAttack", trackAttack);
}

// Looked up on first use and kept; while nothing is found, the next call searches again.
engine::Skeleton* EvilSantaSkin::SkeAnim() const {
  if (!skeAnim) skeAnim = Find<engine::Skeleton>();
  return skeAnim.Get();
}

void EvilSantaSkin::Init(CameraFollow* camera) {
  if (camEffectGrrr) camEffectGrrr->SetCamFollow(camera);
}

// The listener is tied to this one start of the animation, so a new start has to subscribe again.
// Without a skeleton the answer is 0: a caller that waits for the length goes straight on, and no
// event comes to run its callbacks.
float EvilSantaSkin::PlayEvents(int track, const std::string& animation) {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return 0;
  engine::Started started = skeleton->SetAnimation(track, animation, false);
  started.OnEvent(*this, [this](const engine::SkeletonEvent& event) { Entry_Event(event); });
  return started.Length();
}

// An attack plays over the walk and clears its track when done.
float EvilSantaSkin::PlayAttack(const std::string& animation) {
  const float length = PlayEvents(trackAttack, animation);
  // Queued after the attack has been set, so the empty animation follows it and leaves the track
  // free for the walk below to show through.
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->QueueEmpty(trackAttack, 0);
  return length;
}

float EvilSantaSkin::SetAnim_Intro() {
  PlayClip(clipIntro);
  return PlayEvents(trackNormal, animIntro);
}

float EvilSantaSkin::SetAnim_Attack1(std::function<void()> onLayDo, std::function<void()> onAttack) {
  onLayDo1 = std::move(onLayDo);
  onAttack1 = std::move(onAttack);
  PlayClip(clipAttack1);
  return PlayAttack(animAttack1);
}

// Keeps its own pair of callbacks, so starting this attack leaves those of the first one
// untouched.
float EvilSantaSkin::SetAnim_Attack2(std::function<void()> onLayDo, std::function<void()> onAttack) {
  onLayDo2 = std::move(onLayDo);
  onAttack2 = std::move(onAttack);
  PlayClip(clipAttack2);
  return PlayAttack(animAttack2);
}

float EvilSantaSkin::SetAnim_CallSnowBall(std::function<void()> onCall) {
  onCallSnowMan = std::move(onCall);
  PlayClip(clipCallSnowMan);
  return PlayEvents(trackNormal, animCallSnowMan);
}

// Every name that matches acts, in this order.
void EvilSantaSkin::Entry_Event(const engine::SkeletonEvent& event) {
  // The names are data and may coincide, so these are separate tests and not a chain. Were
  // `eventLayDo1` and `eventLayDo2` both "lay", one event would run `onLayDo1` and then
  // `onLayDo2`. The callbacks stay stored after they run, so an event that comes twice runs its
  // callback twice.
  if (event.name == eventDrop) {
    PlayClip(clipDrop);
    if (camEffectGrrr) camEffectGrrr->Play(kDropShake);
  }
  if (event.name == eventLayDo1) RunIfSet(onLayDo1);
  if (event.name == eventAttack1) RunIfSet(onAttack1);
  if (event.name == eventLayDo2) RunIfSet(onLayDo2);
  if (event.name == eventAttack2) RunIfSet(onAttack2);
  if (event.name == evenCallSnowMan) RunIfSet(onCallSnowMan);
}

}  // namespace nubo
