/*
 * Spins saw sprites and, for the patrolling saw, carries out the steps of its mover. The mover
 * reads speed, place, size and facing through IMoveData, and its Moving call returns a direction
 * and an offset that Update applies to the object. The spin goes on during the start delay; the
 * patrol does not.
 */
#include "gameplay/objects/traps/trap_saw_control.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace nubo {

void SpinSaw(engine::SpriteRenderer* renderSaw, float degreesPerSecond, float dt) {
  if (!renderSaw) return;
  engine::Object& saw = renderSaw->GetObject();
  // fmod keeps the angle from growing without end: -355 turned by -10 gives -365, which is stored
  // as -5.
  saw.SetLocalRotation(std::fmod(saw.LocalRotation() + degreesPerSecond * dt, 360.f));
}

void TrapSawMoveControl::OnCreate() {
  if (const auto* circle = Find<engine::CircleCollider>())
    size = {2 * circle->Radius(), 2 * circle->Radius()};
  timeDelayActive = delayActive;
  moveControl = Find<Move>();
}

DirectionState TrapSawMoveControl::Direction() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

void TrapSawMoveControl::SetDirection(DirectionState direction) {
  const engine::Vec2 scale = GetObject().LocalScale();
  // The width is rebuilt from the height, so {-2, 2} turned right becomes {2, 2}. Direction reads
  // this back correctly only while the y scale is above 0.
  GetObject().SetLocalScale({direction == DirectionState::Right ? scale.y : -scale.y, scale.y});
}

void TrapSawMoveControl::Update() {
  const float dt = DeltaTime();
  SpinSaw(renderSaw.Get(), angleVelocity, dt);
  if (timeDelayActive > 0) {
    timeDelayActive -= dt;
    return;
  }
  Move* mover = moveControl.Get();
  if (!mover) return;
  const MoveResult step = mover->Moving();
  if (step.directionState != Direction()) SetDirection(step.directionState);
  if (step.moveState == MoveState::Moving)
    GetObject().SetPosition(GetObject().Position() + engine::Vec2{step.deltaX, step.deltaY});
}

}  // namespace nubo
