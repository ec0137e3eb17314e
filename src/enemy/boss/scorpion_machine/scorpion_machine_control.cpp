/*
 * Runs the scorpion's close attack as one routine, AnimFire: two rounds of closing in and
 * striking, with CheckAttack deciding both whether a dash is needed and whether the blow is
 * played. DashTo moves the boss frame by frame and drives the ground marker. The fight may end
 * during a wait, so AnimFire asks IsFighting again before it goes on, and resumes the patrol only
 * in a fight that still runs.
 */
#include "enemy/boss/scorpion_machine/scorpion_machine_control.h"

#include "enemy/boss/boss_move.h"
#include "enemy/boss/scorpion_machine/scorpion_machine_skin.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

void ScorpionMachineControl::Describe(engine::Fields& fields) {
  BossControl::Describe(fields);
  fields("warningRender", warningRender);
  fields("spaceAttack", spaceAttack);
  fields("attackRange1", attackRange1);
  fields("attackRange2", attackRange2);
  fields("delayAttack", delayAttack);
}

void ScorpionMachineControl::Start() {
  BossControl::Start();
  // Hidden from the start, so that the marker first shows with a dash.
  ShowWarning(false);
}

ScorpionMachineSkin* ScorpionMachineControl::GetScorpionMachineSkin() const {
  return dynamic_cast<ScorpionMachineSkin*>(Skin());
}

// The turn matters to the caller, since CheckAttack fails for a boss that faces away. For a hero
// at x = 10 and a range of 1.6 the point is 8.4 from his left and 11.6 from his right; a boss
// level with him takes the right side. Without a hero the answer is the boss's own place.
engine::Vec2 ScorpionMachineControl::Get_AttackPoint(float attackRange) {
  const NuboControl* hero = Nubo();
  const engine::Vec2 at = GetObject().Position();
  if (!hero) return at;
  const float heroX = hero->Position().x;
  const bool right = Position().x < heroX;
  if (BossMove* mover = Mover()) mover->Set_Direct(right ? DirectionState::Right : DirectionState::Left);
  return {right ? heroX - attackRange : heroX + attackRange, at.y};
}

bool ScorpionMachineControl::CheckAttack(float attackRange) const {
  const NuboControl* hero = Nubo();
  if (!hero) return false;
  const engine::Vec2 at = Position(), heroAt = hero->Position();
  // A hero at exactly the boss's x counts as not faced, whichever way it looks.
  const bool facing = Direction() == DirectionState::Right ? at.x < heroAt.x : at.x > heroAt.x;
  return facing && engine::Vec2::Distance(heroAt, at) <= attackRange;
}

void ScorpionMachineControl::ShowWarning(bool shown, engine::Vec2 target) {
  engine::SpriteRenderer* marker = warningRender.Get();
  if (!marker) return;
  if (shown) marker->GetObject().SetPosition(target);
  marker->SetEnabled(shown);
}

engine::Routine ScorpionMachineControl::AnimFire() {
  SetIsFire(false);
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  if (!IsFighting()) co_return;

  const float range1 = attackRange1, range2 = attackRange2;
  if (CheckAttack(range1))
    co_await engine::Seconds(kPause);
  else
    co_await DashTo(Get_AttackPoint(range1));
  if (!IsFighting()) co_return;
  // Asked again because the hero can move during the warning and the dash. With a range of 1.6 the
  // pincers snap at up to 3.2 units; otherwise the snap and its delay are skipped and the second
  // round follows anyway.
  if (CheckAttack(kStrikeReach * range1)) {
    ScorpionMachineSkin* skin = GetScorpionMachineSkin();
    co_await engine::Seconds(skin ? skin->SetAnim_Attack1() : 0);
    if (!IsFighting()) co_return;
    if (BossSkin* idle = Skin()) idle->SetAnim_Idle();
    co_await engine::Seconds(delayAttack);
  }

  if (!IsFighting()) co_return;
  if (CheckAttack(range2))
    co_await engine::Seconds(kPause);
  else
    co_await DashTo(Get_AttackPoint(range2));
  if (!IsFighting()) co_return;
  // The same test with the second range: 2 gives a reach of 4 units.
  if (CheckAttack(kStrikeReach * range2)) {
    ScorpionMachineSkin* skin = GetScorpionMachineSkin();
    co_await engine::Seconds(skin ? skin->SetAnim_Attack2() : 0);
  }
  co_await engine::Seconds(kPause);

  if (!IsFighting()) co_return;
  if (BossMove* mover = Mover()) mover->SetAutoMove(true);
}

// The dash takes the teleport's time whatever its length, and runs to its end even when the fight
// is over meanwhile, so the marker is always hidden on arrival.
engine::Routine ScorpionMachineControl::DashTo(engine::Vec2 target) {
  ShowWarning(true, target);
  co_await engine::Seconds(kWarning);
  ScorpionMachineSkin* skin = GetScorpionMachineSkin();
  const float time = skin ? skin->SetAnim_Tele() : 0;
  // A dash of 3 units in 0.5 seconds runs at 6 units per second. A length of 0 leaves the velocity
  // at 0, which makes the loop below put the boss on the target in one step.
  const float velocity = time > 0 ? engine::Vec2::Distance(target, Position()) / time : 0;
  // The exact comparison needs MoveTowards to end on the target itself, not merely near it.
  while (GetObject().Position() != target) {
    const engine::Vec2 at = GetObject().Position();
    SetPosition(velocity > 0 ? engine::MoveTowards(at, target, velocity * GetEngine().GetTime().deltaTime)
                             : target);
    // Placed again after each step, so the marker stays on the target even if it hangs from the
    // moving boss.
    ShowWarning(true, target);
    // Leaves before the wait, so arrival does not cost another frame.
    if (GetObject().Position() == target) break;
    co_await engine::NextFrame();
  }
  ShowWarning(false);
  co_await engine::Seconds(kPause);
}

engine::Routine ScorpionMachineControl::Celebrate() {
  if (BossSkin* skin = Skin()) co_await engine::Seconds(skin->SetAnim_Happy());
}

}  // namespace nubo
