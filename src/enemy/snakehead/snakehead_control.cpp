/*
 * Steps a flying creep up and down through its mover and shortens the pause at one chosen end.
 * Update_Move takes a step from the mover, picks the animation from the result, and on a still
 * step lets CutPauseAtQuickEnd send the flyer back before the step is applied.
 */
#include "enemy/snakehead/snakehead_control.h"

#include "engine/physics/rigidbody.h"
#include "gameplay/move_sentinel_fly.h"

namespace nubo {

SnakeheadControl::SnakeheadControl()
    : StompProofCreep({.speed = kDieSpeed,
                       .gravityScale = kDieGravity,
                       .velocity = std::nullopt,
                       .constraints = engine::kFreezePositionX | engine::kFreezeRotation,
                       .impulse = kDieToss},
                      kVelocity) {}

void SnakeheadControl::Describe(engine::Fields& fields) {
  StompProofCreep::Describe(fields);
  fields("noDelayTurning", noDelayTurning);
  fields("delayStart", delayStart);
}

void SnakeheadControl::Start() {
  StompProofCreep::Start();
  timeDelayStart = delayStart;
}

void SnakeheadControl::Update_Move() {
  // WaitingToStart comes last, so it is not consulted while the creep is dead, inactive or without
  // a mover.
  if (IsDie() || !IsActive() || !MoveControl() || WaitingToStart(timeDelayStart)) return;
  const MoveResult step = StepMover();
  if (step.moveState == nubo::MoveState::Moving) {
    SetAnim_Move();
  } else {
    SetAnim_Idle();
    CutPauseAtQuickEnd();
  }
  Translate(step);
}

void SnakeheadControl::CutPauseAtQuickEnd() {
  auto* fly = dynamic_cast<MoveSentinelFly*>(MoveControl());
  if (!fly) return;
  const float halfHeight = Size().y * 0.5f;
  // The body's edge is compared, not its centre: with height 1 and centre at y 1.5, the lower edge
  // is 1.0 and meets a PointBot of 1.
  if (noDelayTurning == FlyState::Down && Position().y - halfHeight <= fly->PointBot()) {
    fly->SetFlyState(FlyState::Up);
    fly->SetTimeTurning(0);
  } else if (noDelayTurning == FlyState::Up && Position().y + halfHeight >= fly->PointTop()) {
    fly->SetFlyState(FlyState::Down);
    fly->SetTimeTurning(0);
  }
}

}  // namespace nubo
