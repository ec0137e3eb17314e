/*
 * Moves the flower between its hiding place and a point straight above or below it, with a pause
 * at each end. Two flags hold the phase and one timer serves both pauses, so each arrival must
 * reload it for the pause that follows. Death takes over the movement: the cycle stops and a
 * coroutine brings the flower home.
 */
#include "enemy/carnivorous_flower/carnivorous_flower_control.h"

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"

namespace nubo {

void CarnivorousFlowerControl::Describe(engine::Fields& fields) {
  PopupCreep::Describe(fields);
  fields("skeAnim", skeAnim);
  fields("animIdle", animIdle);
  fields("moveHeight", moveHeight);
  fields("delayActive", delayActive);
  fields("activeTime", activeTime);
  fields("deactiveTime", deactiveTime);
  fields("velocity", velocity);
}

void CarnivorousFlowerControl::Start() {
  startPosition = GetObject().Position();
  timeDelayActive = delayActive;
  // OutSign is asked here, not in a constructor, so the hanging flower's override counts: from y 2
  // with height 5 the target is 7, or -3 when it hangs.
  tagetPosition = startPosition + engine::Vec2{0, OutSign() * moveHeight};
}

engine::Vec2 CarnivorousFlowerControl::Position() const {
  return skeAnim ? skeAnim->GetObject().Position() : GetObject().Position();
}

void CarnivorousFlowerControl::Update() {
  PopupCreep::Update();
  Update_Cycle();
}

// Out, a pause, back, a pause; the hidden countdown starts at 0, so the first trip out begins
// right after the start wait.
void CarnivorousFlowerControl::Update_Cycle() {
  if (IsDie() || !IsActive()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  if (timeDelayActive > 0) {
    timeDelayActive -= dt;
    return;
  }
  if (!isEnable) {
    timeDelay -= dt;
    if (timeDelay <= 0) {
      isEnable = true;
      isMoveUp = true;
    }
    return;
  }
  if (isMoveUp) {
    if (IsAt(tagetPosition)) {
      timeDelay -= dt;
      if (timeDelay < 0) isMoveUp = false;
    } else if (StepTowards(tagetPosition, velocity * dt)) {
      // The pause is loaded on the very step that lands; later frames find the flower at the
      // target and count it down. At velocity 1 and height 5, with pauses of 2 and 3, a full cycle
      // takes about 15 seconds.
      timeDelay = activeTime;
    }
    return;
  }
  if (StepTowards(startPosition, velocity * dt)) {
    timeDelay = deactiveTime;
    isEnable = false;
  }
}

bool CarnivorousFlowerControl::IsAt(engine::Vec2 point) const {
  return (GetObject().Position() - point).Length() < kArrived;
}

bool CarnivorousFlowerControl::StepTowards(engine::Vec2 point, float step) {
  const engine::Vec2 next = engine::MoveTowards(GetObject().Position(), point, step);
  GetObject().SetPosition(next);
  return next == point;
}

void CarnivorousFlowerControl::OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) {
  if (!IsOut()) return;
  if (type == AttackEnemyType::JumpAttack)
    OnAttack_Player(nubo);
  else
    PopupCreep::OnPlayer_Attack(nubo, type);
}

// The dead flower stops its idle and sinks back into its hiding place.
engine::Routine CarnivorousFlowerControl::IE_Die() {
  if (skeAnim) skeAnim->QueueEmpty(0, 0);
  // A flower killed 5 units out at velocity 1 needs about 1.7 seconds to get home; one already
  // there is destroyed at once.
  while (!IsAt(startPosition)) {
    co_await engine::NextFrame();
    StepTowards(startPosition, kDieSpeed * velocity * GetEngine().GetTime().deltaTime);
  }
  GetObject().Destroy();
}

}  // namespace nubo
