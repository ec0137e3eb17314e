/*
 * Splits the boss's patrol between two updates: the frame update counts the pauses and tests the
 * limits, and the fixed update shifts the object while `isMove` is set. Set_Move and Set_Stop join
 * the two and switch the boss's animation on a change. The shift does not ask for a fight, so
 * scripted walks can use it as well.
 */
#include "enemy/boss/boss_move.h"

#include "enemy/boss/boss_control.h"
#include "engine/core/engine.h"

namespace nubo {

BossControl* BossMove::GetBossControl() const {
  if (!bossControl) bossControl = Find<BossControl>();
  return bossControl.Get();
}

DirectionState BossMove::Direct() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

void BossMove::SetDirect(DirectionState direction) {
  const engine::Vec2 scale = GetObject().LocalScale();
  // The width is rebuilt from the height, so (1.5, 1.5) turned left becomes (-1.5, 1.5); a
  // different horizontal size would be lost.
  GetObject().SetLocalScale({direction == DirectionState::Right ? scale.y : -scale.y, scale.y});
}

engine::Vec2 BossMove::Position() const {
  const BossControl* boss = GetBossControl();
  return boss ? boss->Position() : GetObject().Position();
}

void BossMove::OnBegin_Fighting(float left, float right, std::function<void()> changeDirect) {
  lockMoveLeft = left;
  lockMoveRight = right;
  onChangeDirect = std::move(changeDirect);
  // The first leg also begins with the standing pause.
  timeDelayMove = delayMove;
  isAutoMove = true;
  if (onChangeDirect) onChangeDirect();
}

void BossMove::SetAutoMove(bool autoMove) {
  isAutoMove = autoMove;
  if (autoMove)
    Set_Move();
  else
    Set_Stop();
}

void BossMove::Set_Direct(DirectionState direction) {
  if (direction != Direct()) SetDirect(direction);
}

void BossMove::Set_Move() {
  if (isMove) return;
  isMove = true;
  if (BossControl* boss = GetBossControl()) boss->PlayMove();
}

void BossMove::Set_Stop() {
  if (!isMove) return;
  isMove = false;
  if (BossControl* boss = GetBossControl()) boss->PlayIdle();
}

void BossMove::Update_AutoMove() {
  const BossControl* boss = GetBossControl();
  if (!boss || !boss->IsFighting() || !isAutoMove) return;
  const float dt = GetEngine().GetTime().deltaTime;
  // The turn countdown goes before the walking one. With both delays at 0.5, the boss stands about
  // a second at a limit and turns halfway through.
  if (timeDelayChangeDirect > 0) {
    timeDelayChangeDirect -= dt;
    if (timeDelayChangeDirect <= 0) {
      SetDirect(Direct() == DirectionState::Right ? DirectionState::Left : DirectionState::Right);
      if (onChangeDirect) onChangeDirect();
      timeDelayMove = delayMove;
    }
    return;
  }
  if (timeDelayMove <= 0) {
    Update_Moving();
    const float x = Position().x;
    // A limit counts only while the boss faces it, so after turning it can walk back from slightly
    // beyond.
    if ((Direct() == DirectionState::Right && x > lockMoveRight) ||
        (Direct() == DirectionState::Left && x < lockMoveLeft)) {
      timeDelayChangeDirect = delayChangeDirect;
      Set_Stop();
    }
    return;
  }
  timeDelayMove -= dt;
  // This sets off once, when the countdown runs out; later frames take the walking branch above.
  if (timeDelayMove <= 0) Set_PatrolMove();
}

void BossMove::Update_Move() {
  const BossControl* boss = GetBossControl();
  if (!boss || boss->IsDie() || !isMove) return;
  SetPosition(GetObject().Position() + engine::Vec2{Velocity() * GetEngine().GetTime().fixedDeltaTime, 0});
}

}  // namespace nubo
