/*
 * Adds a lunge to the patrol walk. While the lunge flag is up the patrol step returns early, so
 * the coroutine alone moves the cat; it lowers the flag and starts the cooldown after the landing
 * rest. Death ends the coroutine after any of its waits, before it can replace the die animation.
 */
#include "enemy/cat/cat_control.h"

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"

namespace nubo {

void CatControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("animAttack", animAttack);
  fields("attackSpace", attackSpace);
  fields("attackDelta", attackDelta);
  fields("attackDelay", attackDelay);
}

void CatControl::Update_Move() {
  if (IsDie() || !IsActive() || isAttack || !MoveControl()) return;
  if (timeDelayAttack > 0) timeDelayAttack -= GetEngine().GetTime().fixedDeltaTime;
  const MoveResult step = StepMover();
  if (step.moveState == nubo::MoveState::Moving) {
    if (timeDelayAttack <= 0 && SeesHero()) {
      // Raised before the coroutine starts, so no later step can begin a second lunge. The patrol
      // step just computed is dropped, not applied.
      isAttack = true;
      Run(IE_Attack(SetAnim_Attack()));
      return;
    }
    SetAnim_Move();
  } else {
    SetAnim_Idle();
  }
  Translate(step);
}

bool CatControl::SeesHero() const {
  const nubo::GameControl* game = Map() ? Map()->GameControl() : nullptr;
  const GameProperties* properties = game ? game->GetGameProperties() : nullptr;
  const NuboControl* nubo = properties ? properties->Nubo() : nullptr;
  if (!nubo) return false;
  const engine::Vec2 at = GetObject().Position();
  const engine::Vec2 hero = nubo->Position();
  // The reach is a straight-line distance, height included: with 3, a hero 2 across and 2 up
  // (2.83) is seen, one 3 across and 1 up (3.16) is not.
  if (engine::Vec2::Distance(at, hero) > attackSpace) return false;
  return Direction() == DirectionState::Right ? at.x < hero.x : at.x > hero.x;
}

float CatControl::SetAnim_Attack() {
  if (IsDie() || !SkeAnim()) return 0;
  return SkeAnim()->SetAnimation(0, animAttack, false).Length();
}

engine::Routine CatControl::IE_Attack(float duration) {
  duration -= kCrouchTime;
  const float sign = Direction() == DirectionState::Right ? 1.f : -1.f;
  // Side and speed are fixed before the crouch. A 0.9 second animation leaves 0.8 seconds of
  // flight, so 3 + 1 units give a speed of 5. With no skeleton the length is 0, the flight loop is
  // skipped and the cat only rests.
  const float speed = sign * (attackSpace + attackDelta) / duration;  // units per second
  co_await engine::Seconds(kCrouchTime);
  if (IsDie()) co_return;
  while (duration > 0) {
    const float dt = GetEngine().GetTime().deltaTime;
    duration -= dt;
    GetObject().SetPosition(GetObject().Position() + engine::Vec2{speed * dt, 0});
    co_await engine::EndOfFrame();
    if (IsDie()) co_return;
  }
  if (SkeAnim()) SkeAnim()->SetAnimation(0, AnimIdle(), true);
  co_await engine::Seconds(kLandTime);
  if (IsDie()) co_return;
  isAttack = false;
  timeDelayAttack = attackDelay;
  if (SkeAnim()) SkeAnim()->SetAnimation(0, AnimMove(), true);
}

}  // namespace nubo
