/*
 * Turns the elder's actions into skeleton animations, sounds and a speech bubble. The SetAnim
 * methods go through Play, which starts a track, hooks up its event and completion callbacks and
 * returns the length that sequences wait on. Separate tracks let a throw or a shield run over the
 * body's animation. A throw is released by the animation's event, which calls the function stored
 * by SetAnim_Attack, while fades run as a routine that changes the skeleton's alpha.
 */
#include "enemy/boss/elder/elder_nubo_skin.h"

#include <algorithm>
#include <cmath>

#include "enemy/boss/elder/elder_nubo_message.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "gameplay/camera_follow.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {
void PlayClip(const engine::AudioClip& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
}
}  // namespace

void ElderNuboSkin::Describe(engine::Fields& fields) {
  fields("popupMessage", popupMessage);
  fields("boneFirePoint", boneFirePoint);
  fields("animMessage", animMessage);
  fields("animGrrr", animGrrr);
  fields("animIdle", animIdle);
  fields("animMove", animMove);
  fields("animHurt", animHurt);
  fields("animCallItem", animCallItem);
  fields("animEatNubos", animEatNubos);
  fields("animAttack", animAttack);
  fields("animDie", animDie);
  fields("animHappy", animHappy);
  fields("clipGrrr", clipGrrr);
  fields("clipCallItem", clipCallItem);
  fields("clipAttack", clipAttack);
  fields("clipHappy", clipHappy);
  fields("clipDie", clipDie);
  fields("eventAttack", eventAttack);
}

engine::Skeleton* ElderNuboSkin::SkeAnim() const {
  // Looked up on first use and again whenever the reference is empty, so callers need no set-up
  // order but must still handle null.
  if (!skeAnim) skeAnim = Find<engine::Skeleton>();
  return skeAnim.Get();
}

engine::Vec2 ElderNuboSkin::FirePoint() const {
  engine::Skeleton* skeleton = SkeAnim();
  // Without a skeleton or a named bone, throws start from the component's own position.
  if (!skeleton || boneFirePoint.empty()) return Position();
  return skeleton->BonePosition(boneFirePoint);
}

void ElderNuboSkin::Init(ElderNuboControl& elderNubo, CameraFollow* camera) {
  const CameraRect* rect = camera ? camera->CamRect() : nullptr;
  if (ElderNuboMessage* message = popupMessage.Get()) message->Init(elderNubo, rect ? rect->Cam() : nullptr);
}

float ElderNuboSkin::Play(int track, const std::string& animation, bool loop) {
  // The bubble belongs to the speech: whatever cuts it short on the body's track takes it away too.
  if (track == trackNormal && animation != animMessage)
    if (ElderNuboMessage* popup = popupMessage.Get()) popup->HideMessage();
  engine::Skeleton* skeleton = SkeAnim();
  // A length of 0 lets a sequence that waits on the animation carry on at once.
  if (!skeleton) return 0;
  engine::Started started = skeleton->SetAnimation(track, animation, loop);
  started.OnEvent(*this, [this](const engine::SkeletonEvent& event) { Entry_Event(event); });
  started.OnComplete(*this, [this](const std::string& name) { Entry_Complete(name); });
  return started.Length();
}

void ElderNuboSkin::SetAnim_Idle() { Play(trackNormal, animIdle, true); }
void ElderNuboSkin::SetAnim_Move() { Play(trackNormal, animMove, true); }

float ElderNuboSkin::SetAnim_Message(const std::string& message) {
  // The bubble can be shown before Play because Play spares it when the animation is animMessage.
  if (ElderNuboMessage* popup = popupMessage.Get()) popup->ShowMessage(message);
  return Play(trackNormal, animMessage, false);
}

float ElderNuboSkin::SetAnim_Grrr() {
  PlayClip(clipGrrr);
  return Play(trackNormal, animGrrr, false);
}

float ElderNuboSkin::SetAnim_Attack(std::function<void()> attack) {
  // Stored before the animation starts, since its event reads onAttack. It stays stored after the
  // throw until the next one replaces it.
  onAttack = std::move(attack);
  PlayClip(clipAttack);
  const float length = Play(trackAttack, animAttack, false);
  // Empties the track once the throw is over, so the last attack pose does not stay on top of the
  // body.
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->QueueEmpty(trackAttack, engine::kRigMix);
  return length;
}

float ElderNuboSkin::SetAnim_CallItem() {
  PlayClip(clipCallItem);
  const float length = Play(trackNormal, animCallItem, false);
  // Idle follows by itself, so he does not freeze in the last pose of the call. The returned
  // length covers the call alone.
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->QueueAnimation(trackNormal, animIdle, true);
  return length;
}

// Shares its track with the hurt loop of SetAnim_BeginProtect: whichever starts later replaces the
// other, and either End method clears the track for both.
void ElderNuboSkin::SetAnim_BeginEatNubo() { Play(trackProtect, animEatNubos, true); }

void ElderNuboSkin::SetAnim_EndEatNubo() {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetEmpty(trackProtect, engine::kRigMix);
}

void ElderNuboSkin::SetAnim_BeginProtect() { Play(trackProtect, animHurt, true); }

void ElderNuboSkin::SetAnim_EndProtect() {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetEmpty(trackProtect, engine::kRigMix);
}

float ElderNuboSkin::SetAnim_Die() {
  PlayClip(clipDie);
  return Play(trackNormal, animDie, false);
}

float ElderNuboSkin::SetAnim_Happy() {
  PlayClip(clipHappy);
  return Play(trackNormal, animHappy, false);
}

void ElderNuboSkin::Set_ColorAlpha(float alpha) {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return;
  engine::Color color = skeleton->GetColor();
  color.a = alpha;
  skeleton->SetColor(color);
}

void ElderNuboSkin::Set_TranferShow(float tagetAlpha, float time) {
  // Two fades at once would pull the alpha toward different targets each frame, so the running one
  // goes first.
  Stop(fade);
  fade = Run(IE_TranferShow(tagetAlpha, time));
}

engine::Routine ElderNuboSkin::IE_TranferShow(float tagetAlpha, float time) {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) co_return;
  if (time <= 0) time = kDefaultFade;
  // The speed comes from the distance left, so the fade takes the asked time from any start: 0.5
  // to 1 over 2 seconds is 0.25 a second.
  const float speed = std::abs(skeleton->GetColor().a - tagetAlpha) / time;
  while (SkeAnim() && SkeAnim()->GetColor().a != tagetAlpha) {
    const float alpha = SkeAnim()->GetColor().a, step = speed * GetEngine().GetTime().deltaTime;
    // Clamping lands exactly on the target; without it a step could jump past and the inequality
    // above would keep the loop swinging around it.
    Set_ColorAlpha(alpha < tagetAlpha ? std::min(alpha + step, tagetAlpha)
                                      : std::max(alpha - step, tagetAlpha));
    co_await engine::NextFrame();
  }
}

void ElderNuboSkin::Set_TimeScale(float timeScale) {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetTimeScale(timeScale);
}

void ElderNuboSkin::Entry_Event(const engine::SkeletonEvent& event) {
  // Other events of the rig are ignored, as is a throw event that comes before any callback was
  // stored.
  if (event.name == eventAttack && onAttack) onAttack();
}

void ElderNuboSkin::Entry_Complete(const std::string& animation) {
  if (animation == animMessage)
    if (ElderNuboMessage* popup = popupMessage.Get()) popup->HideMessage();
}

}  // namespace nubo
