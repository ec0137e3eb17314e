/*
 * Extends the patrolling creep with a delayed start, a patrol range set by its summoner and a
 * callback on death. Init_SnowMan loads the delay, which is zero until then.
 */
#include "enemy/baby_slow_man/baby_slow_man_control.h"

#include "gameplay/move_sentinel.h"

namespace nubo {

void BabySlowManControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("delayActive", delayActive);
}

void BabySlowManControl::Update_Move() {
  // The wait is tested last, so it is not consulted while the creep is dead or inactive.
  if (IsDie() || !IsActive() || WaitingToStart(timeDelayActive)) return;
  PatrolCreep::Update_Move();
}

void BabySlowManControl::Init_SnowMan(DestroyCall call, DirectionState direction, float left, float right) {
  onDestroy = std::move(call);
  SetDirection(direction);
  timeDelayActive = delayActive;
  if (auto* mover = dynamic_cast<MoveSentinel*>(MoveControl())) {
    mover->SetIsBound(true);
    mover->SetBoundLeft(true);
    mover->SetBoundRight(true);
    mover->SetPointLeft(left);
    mover->SetPointRight(right);
  }
}

engine::Routine BabySlowManControl::SetAnim_Die() {
  // The fall must finish before the summoner is told.
  co_await FallAndVanish({.speed = kDieSpeed});
  onDestroy(this);
}

}  // namespace nubo
