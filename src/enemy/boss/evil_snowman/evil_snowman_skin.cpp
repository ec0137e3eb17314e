/*
 * Adds the snowman's own animations and events to the shared boss skin. A throw is split over two
 * calls, each of which stores a callback and returns a length to wait for; the matching event then
 * runs the callback from `Entry_Event`. Other events still reach the base class.
 */
#include "enemy/boss/evil_snowman/evil_snowman_skin.h"

#include "engine/anim/skeleton.h"
#include "gameplay/cam_effect.h"
#include "gameplay/camera_follow.h"

namespace nubo {

void EvilSnowmanSkin::Describe(engine::Fields& fields) {
  BossSkin::Describe(fields);
  fields("camEffectDrop", camEffectDrop);
  fields("animIntroFly", animIntroFly);
  fields("animCallSnowBall", animCallSnowBall);
  fields("animAttack", animAttack);
  fields("clipDrop", clipDrop);
  fields("eventDrop", eventDrop);
  fields("eventCallSnowBall", eventCallSnowBall);
}

void EvilSnowmanSkin::Init(CameraFollow* camFollow) {
  BossSkin::Init(camFollow);
  if (camEffectDrop) camEffectDrop->SetCamFollow(camFollow);
}

void EvilSnowmanSkin::SetAnim_IntroFly() { Play(animIntroFly, true, false); }

float EvilSnowmanSkin::SetAnim_CallSnowBall(std::function<void()> call) {
  onCallSnowBall = std::move(call);
  return Play(animCallSnowBall, false, true);
}

float EvilSnowmanSkin::SetAnim_Attack(std::function<void()> attack) {
  onAttack = std::move(attack);
  // Queued behind the current animation, so the ball is rolled up to the end before the arm throws
  // it.
  return Queue(animAttack, true);
}

namespace {
/// Runs a stored callback once: it is cleared before it runs.
void RunOnce(std::function<void()>& call) {
  // A moved-from function has no defined content, so it is emptied explicitly. Doing this before
  // the call lets the callback store a new one that is not wiped afterwards, and a repeated event
  // finds nothing to run.
  std::function<void()> once = std::move(call);
  call = nullptr;
  if (once) once();
}
}  // namespace

void EvilSnowmanSkin::Entry_Event(const engine::SkeletonEvent& event) {
  if (event.name == eventDrop) {
    PlayClip(clipDrop);
    if (camEffectDrop) camEffectDrop->Play();
  }
  if (event.name == eventCallSnowBall) RunOnce(onCallSnowBall);
  BossSkin::Entry_Event(event);  // footsteps, and the throw's sound
  if (event.name == EventFire()) RunOnce(onAttack);
}

}  // namespace nubo
