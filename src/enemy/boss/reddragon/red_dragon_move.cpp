/*
 * Drives the dragon's two gaits: moveType picks both animation and speed, and it is kept through a
 * stop so that SetAutoMove can resume the same gait. Update_Moving only turns a run into a walk;
 * running again takes a call to Set_MoveRun.
 */
#include "enemy/boss/reddragon/red_dragon_move.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_skin.h"

namespace nubo {

BossSkin* RedDragonMove::DragonSkin() const {
  const BossControl* boss = GetBossControl();
  return boss ? boss->Skin() : nullptr;
}

void RedDragonMove::SetAutoMove(bool autoMove) {
  SetIsAutoMove(autoMove);
  if (!autoMove)
    Set_Stop();
  else if (moveType == RedDragon::MoveType::Run)
    Set_MoveRun();
  else
    Set_MoveWalk();
}

void RedDragonMove::Set_MoveWalk() {
  // Keeps repeated calls from restarting the animation; a dragon that is not moving gets through
  // even if its gait is already Walk.
  if (IsMove() && moveType == RedDragon::MoveType::Walk) return;
  SetIsMove(true);
  moveType = RedDragon::MoveType::Walk;
  if (BossSkin* skin = DragonSkin()) skin->SetAnim_Move();
}

void RedDragonMove::Set_MoveRun() {
  if (IsMove() && moveType == RedDragon::MoveType::Run) return;
  SetIsMove(true);
  moveType = RedDragon::MoveType::Run;
  if (BossSkin* skin = DragonSkin()) skin->SetAnim_Run();
}

float RedDragonMove::Velocity() const {
  const float speed = moveType == RedDragon::MoveType::Run ? runVelocity : WalkVelocity();
  return Direct() == DirectionState::Right ? speed : -speed;
}

void RedDragonMove::Update_Moving() {
  if (moveType != RedDragon::MoveType::Run) return;
  const float x = Position().x;
  // With a right limit of 10 and a walkDistance of 2, the run becomes a walk once x passes 8.
  if ((Direct() == DirectionState::Right && x > LockMoveRight() - walkDistance) ||
      (Direct() == DirectionState::Left && x < LockMoveLeft() + walkDistance))
    Set_MoveWalk();
}

}  // namespace nubo
