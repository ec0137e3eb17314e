/*
 * Times a patrolling creep's shots and turns each one into an arrow. Update_Move runs a countdown
 * while the creep patrols, and at zero hands over to the IE_Attack routine, which raises isAttack
 * so that movement and countdown both stand still. The arrow itself comes from an event inside the
 * attack animation, not from the routine.
 */
#include "enemy/predator/predator_control.h"

#include "enemy/predator/arow_control.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"

namespace nubo {

void PredatorControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("arowTemplate", arowTemplate);
  fields("firePoint", firePoint);
  fields("animAttack", animAttack);
  fields("eventAttack", eventAttack);
  fields("delayAttack", delayAttack);
}

void PredatorControl::Start() {
  PatrolCreep::Start();
  timeDelayAttack = delayAttack;
}

// Reaching zero starts one attack only: isAttack blocks further steps until IE_Attack refills the
// countdown. With a delayAttack of zero the countdown never runs, so no shot is ever fired.
void PredatorControl::Update_Move() {
  if (IsDie() || !IsActive() || isAttack) return;
  if (timeDelayAttack > 0) {
    timeDelayAttack -= GetEngine().GetTime().fixedDeltaTime;
    if (timeDelayAttack <= 0) {
      Run(IE_Attack());
      return;
    }
  }
  PatrolCreep::Update_Move();
}

engine::Routine PredatorControl::IE_Attack() {
  isAttack = true;
  co_await engine::Seconds(SetAnim_Attack());
  // A predator killed meanwhile keeps its die animation.
  if (IsDie()) co_return;
  // The walk comes back as it was; moveState itself is unchanged.
  if (engine::Skeleton* skeleton = SkeAnim())
    skeleton->SetAnimation(0, MoveState() == nubo::MoveState::Moving ? AnimMove() : AnimIdle(), true);
  isAttack = false;
  timeDelayAttack = delayAttack;
}

// Returns the seconds IE_Attack must wait, or 0 without a skeleton, in which case no event comes
// and no arrow leaves.
float PredatorControl::SetAnim_Attack() {
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return 0;
  engine::Started shot = skeleton->SetAnimation(0, animAttack, false);
  shot.OnEvent(*this, [this](const engine::SkeletonEvent& event) { Entry_Event(event); });
  return shot.Length();
}

void PredatorControl::Entry_Event(const engine::SkeletonEvent& event) {
  if (event.name == eventAttack && !IsDie()) CreateArow();
}

// Without a firePoint the arrow starts at the creep's own position.
void PredatorControl::CreateArow() {
  engine::Object* arow = GetEngine().Assets().Prefabs().Instantiate(arowTemplate, GetObject().Parent());
  if (!arow) return;
  arow->SetPosition(firePoint ? firePoint->Position() : GetObject().Position());
  arow->SetActive(true);
  if (ArowControl* control = arow->Find<ArowControl>()) control->Init(Map(), this, Direction());
}

}  // namespace nubo
