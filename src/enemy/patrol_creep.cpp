/*
 * Drives a walking creep and its default death. Each physics step asks the mover for a step, takes
 * over its facing, picks the matching animation and adds the deltas to the position. The stored
 * move state keeps a looping animation from being restarted on every step. The death is a pair of
 * free routines working on references, so creeps that do not walk can use them too; the first
 * plays the animation, then hands over to the second for the drop.
 */
#include "enemy/patrol_creep.h"

#include <cmath>
#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

void PatrolCreep::Describe(engine::Fields& fields) {
  CreepControl::Describe(fields);
  fields("skeAnim", skeAnim);
  fields("animIdle", animIdle);
  fields("animMove", animMove);
  fields("animDie", animDie);
  fields("velocity", velocity);
}

void PatrolCreep::Start() {
  if (const Move* mover = MoveControl()) SetDirection(mover->StartDirect());
}

engine::BoxCollider* PatrolCreep::GetBoxCollider() const {
  if (!boxCollider) boxCollider = Find<engine::BoxCollider>();
  return boxCollider.Get();
}

Move* PatrolCreep::MoveControl() const {
  if (!moveControl) moveControl = Find<Move>();
  return moveControl.Get();
}

engine::Collider* PatrolCreep::BodyCollider() const { return GetBoxCollider(); }

engine::Vec2 PatrolCreep::Size() const {
  const engine::BoxCollider* box = GetBoxCollider();
  if (!box) return {};
  const float scale = GetObject().LocalScale().y;
  // The radius widens the box at both ends, hence twice: a 1 by 0.8 box with radius 0.1 at scale 2
  // measures 2.4 by 2.
  const float edges = 2 * box->EdgeRadius();
  return {(box->Size().x + edges) * scale, (box->Size().y + edges) * scale};
}

void PatrolCreep::Update_Move() {
  if (IsDie() || !IsActive() || !MoveControl() || !CanMove()) return;
  const MoveResult step = StepMover();
  if (step.moveState == nubo::MoveState::Moving)
    SetAnim_Move();
  else
    SetAnim_Idle();
  Translate(step);
}

MoveResult PatrolCreep::StepMover() {
  const MoveResult step = MoveControl()->Moving();
  if (step.directionState != Direction()) SetDirection(step.directionState);
  return step;
}

void PatrolCreep::Translate(const MoveResult& step) {
  GetObject().SetPosition(GetObject().Position() + engine::Vec2{step.deltaX, step.deltaY});
}

bool PatrolCreep::WaitingToStart(float& countdown) const {
  // The step that brings the countdown to zero or below still counts as waiting; the next call
  // lets the creep move.
  if (countdown <= 0) return false;
  countdown -= GetEngine().GetTime().deltaTime;
  return true;
}

void PatrolCreep::SetAnim_Idle() {
  if (IsDie() || moveState == nubo::MoveState::None) return;
  if (skeAnim) skeAnim->SetAnimation(0, AnimIdle(), true);
  moveState = nubo::MoveState::None;
}

void PatrolCreep::SetAnim_Move() {
  if (IsDie() || moveState == nubo::MoveState::Moving) return;
  if (skeAnim) skeAnim->SetAnimation(0, AnimMove(), true);
  moveState = nubo::MoveState::Moving;
}

engine::Routine FallAndVanish(engine::Ref<CreepControl> creep, engine::Ref<engine::Skeleton> skeleton,
                              std::string animDie, FallDeath fall) {
  float wait = 0;
  if (engine::Skeleton* skin = skeleton.Get()) {
    // The wait shrinks by the factor the playback gains: a length of 0.9 s at speed 1.5 waits 0.6
    // s. The speed must not be zero.
    wait = skin->SetAnimation(0, animDie, false).Length() / fall.speed;
    if (fall.onTracks)
      skin->SetTracksTimeScale(fall.speed);
    else
      skin->SetTimeScale(fall.speed);
  }
  co_await engine::Seconds(wait);
  if (fall.rest > 0) co_await engine::Seconds(fall.rest);
  co_await Fall(std::move(creep), fall);
}

engine::Routine Fall(engine::Ref<CreepControl> creep, FallDeath fall) {
  // The creep is tested here and again after the last wait, since it may go while the routine is
  // suspended.
  if (!creep) co_return;
  // The body collider is already off, so the body falls through the ground.
  if (engine::Rigidbody* body = creep->Rigi2D()) {
    body->SetGravityScale(fall.gravityScale);
    if (fall.velocity) body->SetVelocity(*fall.velocity);
    // Added to the constraints the body already has, so none of those is lost.
    if (fall.constraints) body->SetConstraints(body->Constraints() | fall.constraints);
    if (fall.impulse != engine::Vec2{}) body->AddImpulse(fall.impulse);
  }
  co_await engine::Seconds(kFallTime);
  if (creep) creep->GetObject().Destroy();
}

}  // namespace nubo
