/*
 * Turns a patrol into hops by moving the frog along its path only while jumpState is not None.
 * Update_Move counts down the sit and starts the hop animation, whose event sets Jump and gives
 * the impulse. Vertical velocity then carries the state through Drop back to None, which starts
 * the next sit.
 */
#include "enemy/frog/frog_control.h"

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

namespace {
using FrogJump = EnemyFrog::JumpState;
}  // namespace

void FrogControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("eventJump", eventJump);
  fields("delayJump", delayJump);
  fields("jumpForce", jumpForce);
}

void FrogControl::Start() {
  PatrolCreep::Start();
  if (SkeAnim())
    SkeAnim()->OnEvent(*this, [this](const engine::SkeletonEvent& event) { OnAnimEvent(event); });
  // Must be above 0, since a hop starts only when a running countdown ends; from 0 the frog would
  // never leap.
  timeDelayJump = kFirstHopDelay;
}

void FrogControl::Update_Move() {
  if (IsDie() || !IsActive() || !MoveControl()) return;
  // Asked for on the ground too, so that a turn pause is noticed there; only an airborne frog
  // applies the movement.
  const MoveResult step = StepMover();
  if (step.moveState != nubo::MoveState::Moving) {
    // Its turn pause: it sits, and its hop waits.
    SetAnim_Idle();
    return;
  }
  if (jumpState != FrogJump::None) {
    const float vy = Rigi2D() ? Rigi2D()->Velocity().y : 0.f;
    // Velocities of 3, 0, -3 and 0 give Jump, Drop, Drop and None: the top of the leap ends the
    // rise, and the stop on landing ends the fall.
    if (jumpState == FrogJump::Jump && vy <= 0) {
      jumpState = FrogJump::Drop;
    } else if (jumpState == FrogJump::Drop && vy >= 0) {
      jumpState = FrogJump::None;
      SetAnim_Idle();
      timeDelayJump = delayJump;
    }
    Translate(step);
    return;
  }
  if (timeDelayJump > 0) {
    timeDelayJump -= GetEngine().GetTime().fixedDeltaTime;
    if (timeDelayJump <= 0) SetAnim_Hop();
  }
}

void FrogControl::SetAnim_Hop() {
  if (IsDie()) return;
  if (SkeAnim()) SkeAnim()->SetAnimation(0, AnimMove(), false);
  SetMoveState(nubo::MoveState::Moving);
}

void FrogControl::OnAnimEvent(const engine::SkeletonEvent& event) {
  if (event.name != eventJump) return;
  jumpState = FrogJump::Jump;
  if (engine::Rigidbody* body = Rigi2D()) body->AddImpulse(jumpForce);
}

}  // namespace nubo
