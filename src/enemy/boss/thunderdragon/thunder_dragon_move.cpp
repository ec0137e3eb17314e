#include "enemy/boss/thunderdragon/thunder_dragon_move.h"

#include "enemy/boss/boss_skin.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

engine::Rigidbody* ThunderDragonMove::Rigi2D() const {
  if (!rigi2D) rigi2D = Find<engine::Rigidbody>();
  return rigi2D.Get();
}

void ThunderDragonMove::SetConstraints(int constraints) {
  if (engine::Rigidbody* body = Rigi2D()) body->SetConstraints(constraints);
}

void ThunderDragonMove::Set_MoveFly() {
  if (IsMove() && MoveType() == RedDragon::MoveType::Run) return;
  Stop(flying);
  flying = Run(Animation_Fly());
}

// It rises on the spot for the take-off's length, then flies; an attack, a stop or a landing to walk
// ends the take-off.
engine::Routine ThunderDragonMove::Animation_Fly() {
  SetIsMove(false);
  SetMoveType(RedDragon::MoveType::Run);
  BossSkin* skin = DragonSkin();
  float left = skin ? skin->SetAnim_Fly() : 0;  // seconds of the take-off
  SetConstraints(kAloft);
  for (;;) {
    if (!IsAutoMove() || MoveType() != RedDragon::MoveType::Run) co_return;
    if (left <= 0) {
      SetIsMove(true);
      co_return;
    }
    left -= GetEngine().GetTime().deltaTime;
    co_await engine::NextFrame();
  }
}

void ThunderDragonMove::Set_MoveWalk() {
  RedDragonMove::Set_MoveWalk();
  SetConstraints(kGrounded);
}

void ThunderDragonMove::Set_Stop() {
  SetIsMove(false);
  if (BossSkin* skin = DragonSkin()) skin->SetAnim_Idle();
  SetConstraints(kGrounded);
}

}  // namespace nubo
