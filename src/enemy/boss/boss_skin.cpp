/*
 * Translates the boss's actions into skeleton animations, sounds and camera shakes. The SetAnim
 * methods start animations, mostly through Play, PlayAttack or PlayGrounded, and those that time
 * something answer a length in seconds that a caller can wait for. Animations started with events
 * report back to Entry_Event, which plays step and shot sounds and runs the stored fire callback.
 * `isFly` is remembered between calls, so that the next grounded animation or death can put a
 * landing first.
 */
#include "enemy/boss/boss_skin.h"

#include "engine/anim/skeleton.h"
#include "engine/render/particle_system.h"
#include "gameplay/cam_effect.h"
#include "gameplay/camera_follow.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void BossSkin::PlayClip(const engine::AudioClip& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
}

void BossSkin::Describe(engine::Fields& fields) {
  fields("camEffectGrrr", camEffectGrrr);
  fields("screamEffect", screamEffect);
  fields("boneFirePoint", boneFirePoint);
  fields("animIntroIdle", animIntroIdle);
  fields("animIntro", animIntro);
  fields("animIdle", animIdle);
  fields("animMove", animMove);
  fields("animGrrr", animGrrr);
  fields("animHurt", animHurt);
  fields("animFire", animFire);
  fields("animAttack2", animAttack2);
  fields("animDie", animDie);
  fields("animHappy", animHappy);
  fields("animRun", animRun);
  fields("animFly", animFly);
  fields("animFlyUp", animFlyUp);
  fields("animFlyDown", animFlyDown);
  fields("clipIntro", clipIntro);
  fields("clipFootStep", clipFootStep);
  fields("clipRun", clipRun);
  fields("clipGrrr", clipGrrr);
  fields("clipFire", clipFire);
  fields("clipHappy", clipHappy);
  fields("clipDie", clipDie);
  fields("eventFootStep", eventFootStep);
  fields("eventRun", eventRun);
  fields("eventFire", eventFire);
  fields("enableFootStep", enableFootStep);
  fields("fireOnce", fireOnce);
  fields("shakeOnFootStep", shakeOnFootStep);
  fields("loopGrrr", loopGrrr);
  fields("shakeOnGrrr", shakeOnGrrr);
  fields("idleAfterIntro", idleAfterIntro);
  fields("screamOnDie", screamOnDie);
  fields("trackNormal", trackNormal);
  fields("trackProtect", trackProtect);
  fields("trackAttack", trackAttack);
}

engine::Skeleton* BossSkin::SkeAnim() const {
  // Looked up on first use and again whenever the reference is empty.
  if (!skeAnim) skeAnim = Find<engine::Skeleton>();
  return skeAnim.Get();
}

engine::Vec2 BossSkin::FirePoint() const {
  engine::Skeleton* skeleton = SkeAnim();
  // With no skeleton or no bone named, shots leave from the skin's own position.
  if (!skeleton || boneFirePoint.empty()) return Position();
  return skeleton->BonePosition(boneFirePoint);
}

void BossSkin::Init(CameraFollow* camera) {
  camFollow = camera;
  if (camEffectGrrr) camEffectGrrr->SetCamFollow(camera);
}

float BossSkin::Play(const std::string& animation, bool loop, bool events, int track) {
  engine::Skeleton* skeleton = SkeAnim();
  // A length of 0 tells a waiting caller that there is nothing to wait for.
  if (!skeleton) return 0;
  engine::Started started = skeleton->SetAnimation(track, animation, loop);
  // The handler belongs to this one started animation; without `events`, its footsteps and shots
  // go unheard.
  if (events) started.OnEvent(*this, [this](const engine::SkeletonEvent& event) { Entry_Event(event); });
  return started.Length();
}

float BossSkin::Queue(const std::string& animation, bool events) {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return 0;
  engine::Started started = skeleton->QueueAnimation(trackNormal, animation, false);
  if (events) started.OnEvent(*this, [this](const engine::SkeletonEvent& event) { Entry_Event(event); });
  // This is the queued animation's own length, without the time left in what plays before it.
  return started.Length();
}

float BossSkin::PlayAttack(const std::string& animation, bool events) {
  // A negative attack track, or one equal to the normal track, means the attack replaces the
  // normal animation.
  if (trackAttack < 0 || trackAttack == trackNormal) return Play(animation, false, events);
  const float length = Play(animation, false, events, trackAttack);
  // The empty entry queued behind the attack clears its track afterwards, so the attack's pose
  // does not stay over the normal animation.
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->QueueEmpty(trackAttack, 0);
  return length;
}

void BossSkin::PlayGrounded(const std::string& animation, bool events) {
  engine::Skeleton* skeleton = SkeAnim();
  if (isFly && skeleton && !animFlyDown.empty()) {
    // The landing plays once and the wanted loop is queued behind it, with the event handler
    // attached to the loop alone.
    skeleton->SetAnimation(trackNormal, animFlyDown, false);
    engine::Started started = skeleton->QueueAnimation(trackNormal, animation, true);
    if (events) started.OnEvent(*this, [this](const engine::SkeletonEvent& event) { Entry_Event(event); });
  } else {
    Play(animation, true, events);
  }
  // Cleared on both paths, so the landing is not repeated by the next idle or move.
  isFly = false;
}

float BossSkin::PlayThenIdle(const std::string& animation, bool events) {
  const float length = Play(animation, false, events);
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->QueueAnimation(trackNormal, animIdle, true);
  // Only the animation's own length is answered; the idle loop behind it has no end to wait for.
  return length;
}

void BossSkin::SetAnim_IntroIdle() {
  if (!animIntroIdle.empty()) Play(animIntroIdle, true, false);
}

float BossSkin::SetAnim_Intro() {
  // A boss with no intro animation plays no intro sound either, and the caller gets 0.
  if (animIntro.empty()) return 0;
  PlayClip(clipIntro);
  return idleAfterIntro ? PlayThenIdle(animIntro, true) : Play(animIntro, false, true);
}

void BossSkin::Set_TimeScale(float timeScale) {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetTimeScale(timeScale);
}

void BossSkin::SetAnim_Idle() { PlayGrounded(animIdle, false); }
void BossSkin::SetAnim_Move() { PlayGrounded(animMove, true); }
void BossSkin::SetAnim_Run() { Play(animRun, true, true); }

float BossSkin::SetAnim_Fly() {
  engine::Skeleton* skeleton = SkeAnim();
  // Set even without a skeleton, so the flying state does not depend on whether anything could be
  // shown.
  isFly = true;
  if (!skeleton) return 0;
  const float length = skeleton->SetAnimation(trackNormal, animFlyUp, false).Length();
  skeleton->QueueAnimation(trackNormal, animFly, true);
  // The answer covers the take-off alone, since the flight behind it loops until another animation
  // replaces it.
  return length;
}

float BossSkin::SetAnim_Grrr() {
  PlayClip(clipGrrr);
  if (shakeOnGrrr) Play_ScreamEffect();
  // The looping form runs until something replaces it; the other plays once by the attack rule.
  // Neither listens for events.
  return loopGrrr ? Play(animGrrr, true, false) : PlayAttack(animGrrr, false);
}

float BossSkin::SetAnim_Happy() {
  if (animHappy.empty()) return 0;
  PlayClip(clipHappy);
  return PlayAttack(animHappy, true);
}

float BossSkin::SetAnim_Fire(std::function<void()> fire) {
  // Stored before the animation starts, so it is in place for the first fire event. It replaces
  // any callback still held.
  onFire = std::move(fire);
  return PlayAttack(animFire, true);
}

float BossSkin::SetAnim_Fire2(std::function<void()> fire) {
  onFire = std::move(fire);
  return Play(animAttack2, false, true);
}

// `onFire` is left as it is, so a fire event in this animation runs a callback that is still held.
float BossSkin::SetAnim_Attack() { return Play(animAttack2, false, true); }

void BossSkin::SetAnim_BeginProtect() {
  // Loops on its own track setting until SetAnim_EndProtect empties that track.
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetAnimation(trackProtect, animHurt, true);
}

void BossSkin::SetAnim_EndProtect() {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetEmpty(trackProtect, 0);
}

float BossSkin::SetAnim_Die() {
  PlayClip(clipDie);
  if (screamOnDie) Play_ScreamEffect();
  engine::Skeleton* skeleton = SkeAnim();
  if (!isFly || !skeleton || animFlyDown.empty()) return Play(animDie, false, true);
  // It lands, then dies; the sequence waits for both.
  isFly = false;
  // Both lengths are added because the death waits for the landing: 0.5 seconds down and 1.5
  // seconds dying answer 2.
  const float landing = skeleton->SetAnimation(trackNormal, animFlyDown, false).Length();
  engine::Started death = skeleton->QueueAnimation(trackNormal, animDie, false);
  death.OnEvent(*this, [this](const engine::SkeletonEvent& event) { Entry_Event(event); });
  return landing + death.Length();
}

void BossSkin::Play_ScreamEffect() {
  // The shake and the particles are independent, so a skin with only one of them still shows it.
  if (camEffectGrrr) camEffectGrrr->Play(kScreamShake);
  if (!screamEffect) return;
  if (camFollow) {
    engine::Object& effect = screamEffect->GetObject();
    // The effect is centred on the camera horizontally but keeps its own height.
    effect.SetPosition({camFollow->Position().x, effect.Position().y});
  }
  screamEffect->Play();
}

void BossSkin::Entry_Event(const engine::SkeletonEvent& event) {
  if (event.name == eventFootStep) {
    // Switching footsteps off silences them and also drops their shake; the run sound below obeys
    // the same switch.
    if (!enableFootStep) return;
    PlayClip(clipFootStep);
    if (shakeOnFootStep) Play_ScreamEffect();
  } else if (event.name == eventRun) {
    if (enableFootStep) PlayClip(clipRun);
  } else if (event.name == eventFire) {
    // The shot is heard even when no callback is waiting.
    PlayClip(clipFire);
    if (!onFire) return;
    // Without `fireOnce` the callback stays, so an animation with three fire events shoots three
    // times.
    if (!fireOnce) {
      onFire();
      return;
    }
    // The callback is taken out and the member cleared before the call, because it may start
    // another shot and store a new callback. Clearing afterwards would erase that one. The
    // explicit null is needed since a moved-from std::function has no guaranteed value.
    const std::function<void()> fire = std::move(onFire);
    onFire = nullptr;
    fire();
  }
}

}  // namespace nubo
