/*
 * Switches a patrolling creep between walking and a shell that lies still or slides. Two fields
 * decide almost everything: snailState picks speed and animations, while isEnableMove tells a
 * sliding shell from a still one. Stomps, touches, hits from other creeps and the shell's own
 * timers all lead to ChangeState or SnailProtectSetMove. While ChangeState plays its animation,
 * changeSnailState makes stomps and hero touches leave the state alone.
 */
#include "enemy/snail/snail_control.h"

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/move_sentinel.h"

namespace nubo {

namespace {

constexpr float kGravityNormal = 1;
constexpr float kGravityProtect = 3;

}  // namespace

void SnailControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("skeRotation", skeRotation);
  fields("animNormalIdle", animNormalIdle);
  fields("animNormalMove", animNormalMove);
  fields("animNormalDie", animNormalDie);
  fields("animProtectIdle", animProtectIdle);
  fields("animProtectMove", animProtectMove);
  fields("animProtectDie", animProtectDie);
  fields("animToNormal", animToNormal);
  fields("animToProtect", animToProtect);
  fields("attackDame", attackDame);
  fields("protectIdleTime", protectIdleTime);
  fields("protectMoveTime", protectMoveTime);
  fields("velocityNormal", velocityNormal);
  fields("velocityProtect", velocityProtect);
  fields("rotationProtect", rotationProtect);
}

float SnailControl::Velocity() const {
  return snailState == nubo::SnailState::Protect ? velocityProtect : velocityNormal;
}

const std::string& SnailControl::AnimIdle() const {
  return snailState == nubo::SnailState::Protect ? animProtectIdle : animNormalIdle;
}
const std::string& SnailControl::AnimMove() const {
  return snailState == nubo::SnailState::Protect ? animProtectMove : animNormalMove;
}
const std::string& SnailControl::AnimDie() const {
  return snailState == nubo::SnailState::Protect ? animProtectDie : animNormalDie;
}

// Null when there is no mover or it is of another kind, so callers check before use.
MoveSentinel* SnailControl::Sentinel() const { return dynamic_cast<MoveSentinel*>(MoveControl()); }

void SnailControl::Update() {
  PatrolCreep::Update();
  Snail_Protect();
}

// The spin follows the frame time: at -360 degrees per second, a step of 0.02 seconds turns the
// shell by -7.2 degrees.
void SnailControl::Update_Move() {
  if (IsDie() || !IsActive() || !isEnableMove) return;
  PatrolCreep::Update_Move();
  // The sliding shell spins as it goes.
  if (snailState != nubo::SnailState::Protect || !skeRotation) return;
  const float turn = rotationProtect * GetEngine().GetTime().deltaTime;
  skeRotation->SetLocalRotation(skeRotation->LocalRotation() + turn);
}

// The shell's timers run whenever it is awake, even on a dead shell before it goes.
void SnailControl::Snail_Protect() {
  if (snailState != nubo::SnailState::Protect || !IsActive()) return;
  // A reference, so the subtraction below lands in the field itself. The sliding shell uses up
  // timeProtectMove, the still one timeProtectIdle.
  float& timer = isEnableMove ? timeProtectMove : timeProtectIdle;
  // A timer that has already run out is left alone, so it asks for the change back only once.
  if (timer <= 0) return;
  timer -= GetEngine().GetTime().deltaTime;
  if (timer <= 0) Run(ChangeState(nubo::SnailState::Normal));
}

// The state flips before the animation plays, so speed and animation names already belong to the
// target during the wait. Asking for the current state does nothing.
engine::Routine SnailControl::ChangeState(nubo::SnailState target) {
  if (snailState == target) co_return;
  SetMoveState(nubo::MoveState::None);
  snailState = target;
  // Both directions stop the creep. Coming out restores movement after the animation; going in
  // leaves the shell still until it is kicked.
  isEnableMove = false;
  changeSnailState = true;
  // Clears the angle left by the slide, so the snail does not stand up tilted.
  if (skeRotation) skeRotation->SetLocalRotation(0);
  MoveSentinel* mover = Sentinel();
  engine::Rigidbody* body = Rigi2D();
  std::string change;
  if (target == nubo::SnailState::Protect) {
    if (mover) {
      // The shell ignores patrol bounds and ledges and bounces off walls without a pause.
      currentMoveIsBound = mover->IsBound();
      mover->SetIsDelayTurning(false);
      mover->SetIsBound(false);
      mover->SetIsEndWayTurning(false);
      mover->SetTimeTurning(0);
    }
    if (body) body->SetGravityScale(kGravityProtect);
    change = animToProtect;
    // Set before the wait below, so the withdrawing animation uses up part of this time.
    timeProtectIdle = protectIdleTime;
  } else {
    if (mover) {
      mover->SetIsDelayTurning(true);
      // Gives back the bound setting saved on the way into the shell, since not every snail need
      // have had it on.
      mover->SetIsBound(currentMoveIsBound);
      mover->SetIsEndWayTurning(true);
      mover->SetTimeTurning(0);
    }
    if (body) body->SetGravityScale(kGravityNormal);
    change = animToNormal;
  }
  float wait = 0;
  if (engine::Skeleton* skin = SkeAnim()) wait = skin->SetAnimation(0, change, false).Length();
  co_await engine::Seconds(wait);
  // The skeleton and the creep's life are checked again because either may have changed during the
  // wait, and a dead snail must keep its die animation.
  if (engine::Skeleton* skin = SkeAnim(); skin && !IsDie()) skin->SetAnimation(0, AnimIdle(), true);
  if (target == nubo::SnailState::Normal) isEnableMove = true;
  changeSnailState = false;
}

// With the hero at x 5 and the shell at x 3 it slides left; at equal x it slides right. Each kick
// grants the full sliding time.
void SnailControl::SnailProtectSetMove(NuboControl& nubo) {
  SetDirection(nubo.Position().x > Position().x ? DirectionState::Left : DirectionState::Right);
  isEnableMove = true;
  timeProtectMove = protectMoveTime;
}

// The comparison is strict: for a shell at x 3 facing left, 2 is ahead, while 3 and 4 are not.
bool SnailControl::IsAhead(float x) const {
  return Direction() == DirectionState::Left ? x < Position().x : x > Position().x;
}

// A stomp sends a walker into its shell, brings a sliding shell out and kicks a still one. A mega
// hit skips all this and takes the common creep path.
void SnailControl::OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) {
  if (type == AttackEnemyType::MegaAttack) {
    PatrolCreep::OnPlayer_Attack(nubo, type);
    return;
  }
  nubo.OnAttack_Enemy(this, AttackEnemyType::JumpAttack);  // a stomp always bounces the hero
  if (changeSnailState) return;
  if (snailState == nubo::SnailState::Normal)
    Run(ChangeState(nubo::SnailState::Protect));
  else if (isEnableMove)
    Run(ChangeState(nubo::SnailState::Normal));
  else
    SnailProtectSetMove(nubo);
}

// During a state change a touch does nothing, neither hurting the hero nor kicking the shell.
void SnailControl::OnAttack_Player(NuboControl& nubo) {
  if (changeSnailState) return;
  const bool walking = snailState == nubo::SnailState::Normal;
  if (!walking && !isEnableMove)
    SnailProtectSetMove(nubo);  // a still shell is kicked off
  else if (walking || IsAhead(nubo.Position().x))
    PatrolCreep::OnAttack_Player(nubo);  // a sliding shell hurts only from the front
}

// The amount of damage is ignored: one hit kills a walking snail, and only drives a shelled one
// back out.
void SnailControl::OnEnemy_Attack(EnemyControl& /*enemy*/, int /*dame*/) {
  if (IsDie()) return;
  if (snailState == nubo::SnailState::Normal)
    SetDie();
  else
    Run(ChangeState(nubo::SnailState::Normal));
}

// Only a sliding shell strikes other creeps, and those beside or behind it are spared.
void SnailControl::OnAttack_Enemy(EnemyControl& enemy) {
  if (snailState != nubo::SnailState::Protect || !isEnableMove) return;
  if (IsAhead(enemy.Position().x)) enemy.OnEnemy_Attack(*this, attackDame);
}

}  // namespace nubo
