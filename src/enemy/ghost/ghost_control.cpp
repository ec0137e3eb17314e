/*
 * Cycles the ghost between shown and hidden with a timer and fade routines, and passes attacks on
 * to the walker's handling only in the shown state. Update_State counts the phase down, then
 * SetState_Show or SetState_Hide draws a new time and starts a fade. The state flips at the start
 * of a fade-out but at the end of a fade-in, so no hit counts during a fade between the two. Death
 * plays a squeeze and then the fall.
 */
#include "enemy/ghost/ghost_control.h"

#include <algorithm>

#include "enemy/enemy_trigger.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

void GhostControl::Describe(engine::Fields& fields) {
  PatrolCreep::Describe(fields);
  fields("enemyTrigger", enemyTrigger);
  fields("showTimeMin", showTimeMin);
  fields("showTimeMax", showTimeMax);
  fields("hideTimeMin", hideTimeMin);
  fields("hideTimeMax", hideTimeMax);
}

void GhostControl::Start() {
  PatrolCreep::Start();
  SetState_Show();
}

void GhostControl::Update() {
  PatrolCreep::Update();
  Update_State();
}

void GhostControl::Update_State() {
  if (IsDie() || !IsActive()) return;
  timeState -= GetEngine().GetTime().deltaTime;
  if (timeState > 0) return;
  // The show time has to be longer than the fade: until the fade-in ends the state is still Hide,
  // and a timer that ran out sooner would call SetState_Show again.
  if (ghostState == GhostState::Hide)
    SetState_Show();
  else
    SetState_Hide();
}

void GhostControl::SetState_Show() {
  // The ghost counts as shown only once the fade-in is complete.
  timeState = GetEngine().GameRandom().Range(showTimeMin, showTimeMax);
  Run(SetAnim_Show(kFadeTime));
}

void GhostControl::SetState_Hide() {
  ghostState = GhostState::Hide;
  // The phase includes its fade, so a draw of 3 seconds leaves about 2 at zero opacity.
  timeState = GetEngine().GameRandom().Range(hideTimeMin, hideTimeMax);
  Run(SetAnim_Hide(kFadeTime));
}

engine::Routine GhostControl::SetAnim_Hide(float duration) {
  if (duration <= 0) duration = kFadeTime;
  engine::Skeleton* skeleton = SkeAnim();
  const engine::Color start = skeleton ? skeleton->GetColor() : engine::Color::White();
  // Taken from the starting opacity, so a one-second fade from 0.6 runs at 0.6 per second and
  // still lasts the full second.
  const float speed = start.a / duration;  // opacity per second
  float alpha = start.a;
  while (alpha > 0) {
    alpha = std::max(0.f, alpha - speed * GetEngine().GetTime().deltaTime);
    if (enemyTrigger && enemyTrigger->Enabled() && alpha <= kTriggerAlpha) enemyTrigger->SetEnabled(false);
    if (SkeAnim()) SkeAnim()->SetColor(start.WithAlpha(alpha));
    co_await engine::EndOfFrame();
  }
  // Covers a ghost that is already at zero opacity, for which the loop never runs.
  if (enemyTrigger) enemyTrigger->SetEnabled(false);
}

engine::Routine GhostControl::SetAnim_Show(float duration) {
  if (duration <= 0) duration = kFadeTime;
  engine::Skeleton* skeleton = SkeAnim();
  const engine::Color start = skeleton ? skeleton->GetColor() : engine::Color::White();
  const float speed = (1 - start.a) / duration;  // opacity per second
  float alpha = start.a;
  // A ghost already at full opacity skips the loop and counts as shown at once, with its trigger
  // left as it was.
  while (alpha < 1) {
    alpha = std::min(alpha + speed * GetEngine().GetTime().deltaTime, 1.f);
    if (enemyTrigger && !enemyTrigger->Enabled() && alpha >= kTriggerAlpha) enemyTrigger->SetEnabled(true);
    if (SkeAnim()) SkeAnim()->SetColor(start.WithAlpha(alpha));
    co_await engine::EndOfFrame();
  }
  ghostState = GhostState::Show;
}

engine::Routine GhostControl::SetAnim_Die() {
  float left = 0;  // seconds of the die animation still to play
  if (engine::Skeleton* skeleton = SkeAnim()) {
    // The squeeze is timed by the animation's length, which matches its playing time only at
    // normal speed.
    skeleton->SetTimeScale(1);
    left = skeleton->SetAnimation(0, AnimDie(), false).Length();
  }
  const engine::Vec2 from = GetObject().LocalScale();
  // From a scale of 1, 1 the distance is about 1.28, so a 2 second animation gives 0.64 per second
  // and the shape is reached as it ends. Without an animation the squeeze is skipped and the fall
  // starts at once.
  const float speed = left > 0 ? engine::Vec2::Distance(from, kDieScale) / left : 0;  // scale per second
  while (left > 0) {
    const float dt = GetEngine().GetTime().deltaTime;
    GetObject().SetLocalScale(engine::MoveTowards(GetObject().LocalScale(), kDieScale, speed * dt));
    left -= dt;
    co_await engine::EndOfFrame();
  }
  co_await Fall({});
}

// Every hit counts only while the ghost is fully shown.

void GhostControl::OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) {
  // Needed beside the trigger, which stays on until opacity is down to 0.5 although the state is
  // already Hide.
  if (IsShown()) PatrolCreep::OnPlayer_Attack(nubo, type);
}
void GhostControl::OnPlayerBullet_Attack(IBullet& bullet) {
  if (IsShown()) PatrolCreep::OnPlayerBullet_Attack(bullet);
}
void GhostControl::OnBox_Attack() {
  if (IsShown()) PatrolCreep::OnBox_Attack();
}
void GhostControl::OnTrap_Attack(ITrap& trap) {
  if (IsShown()) PatrolCreep::OnTrap_Attack(trap);
}
void GhostControl::OnEnemy_Attack(EnemyControl& enemy, int dame) {
  if (IsShown()) PatrolCreep::OnEnemy_Attack(enemy, dame);
}
void GhostControl::OnAttack_Player(NuboControl& nubo) {
  if (IsShown()) PatrolCreep::OnAttack_Player(nubo);
}
void GhostControl::OnAttack_Enemy(EnemyControl& enemy) {
  if (IsShown()) PatrolCreep::OnAttack_Enemy(enemy);
}

}  // namespace nubo
