#include "enemy/burrower/burrower_control.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"

namespace nubo {

void BurrowerControl::Describe(engine::Fields& fields) {
  PopupCreep::Describe(fields);
  fields("skeAnim", skeAnim);
  fields("animIdle", animIdle);
  fields("animWarning", animWarning);
  fields("animUp", animUp);
  fields("animDown", animDown);
  fields("animStayDown", animStayDown);
  fields("animDie", animDie);
  fields("delayActive", delayActive);
  fields("idleTime", idleTime);
  fields("stayDownTime", stayDownTime);
}

void BurrowerControl::Start() {
  isEnable = false;
  isIdle = false;
  timeStayDown = 0;
  timeDelayActive = delayActive;
  timeIdle = idleTime;
}

void BurrowerControl::Update() {
  PopupCreep::Update();
  Update_Cycle();
}

// The hidden countdown starts at 0, so the first warning comes right after the start wait.
void BurrowerControl::Update_Cycle() {
  if (IsDie() || !IsActive()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  if (timeDelayActive > 0) {
    timeDelayActive -= dt;
    return;
  }
  if (isIdle) {
    timeIdle -= dt;
    if (timeIdle <= 0) SetAnim_StayDown();
    return;
  }
  timeStayDown -= dt;
  if (timeStayDown <= 0) SetAnim_Idle();
}

// It stays harmful until the down animation has played out.
void BurrowerControl::SetAnim_StayDown() {
  if (skeAnim) {
    skeAnim->SetAnimation(0, animDown, false).OnComplete(*this, [this](const std::string&) {
      isEnable = false;
    });
    skeAnim->QueueAnimation(0, animStayDown, true);
  } else {
    isEnable = false;
  }
  isIdle = false;
  timeStayDown = stayDownTime;
}

void BurrowerControl::SetAnim_Idle() {
  isEnable = true;
  if (skeAnim) {
    const float warning = skeAnim->SetAnimation(0, animWarning, true).Length();
    // Queued after the warning's first pass: the up animation starts two seconds after it began.
    skeAnim->QueueAnimation(0, animUp, false, std::max(0.f, kWarningTime - warning));
    skeAnim->QueueAnimation(0, animIdle, true);
  }
  isIdle = true;
  timeIdle = idleTime;
}

// The body does not fall: the burrower sinks into its hole where it is.
engine::Routine BurrowerControl::IE_Die() {
  isEnable = false;
  const float length = skeAnim ? skeAnim->SetAnimation(0, animDie, false).Length() : 0.f;
  co_await engine::Seconds(length);
  co_await engine::Seconds(kDeadTime);
  GetObject().Destroy();
}

}  // namespace nubo
