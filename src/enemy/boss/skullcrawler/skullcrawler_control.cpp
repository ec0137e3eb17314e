/*
 * Runs the attack as one routine: a volley, up to two charges and a close bite, after which the
 * patrol resumes. Shots leave from OnFire, the fire animation's callback, not from the loop
 * itself. A fight that ends during a wait cuts the routine short and leaves the patrol off.
 */
#include "enemy/boss/skullcrawler/skullcrawler_control.h"

#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

engine::Routine SkullcrawlerControl::AnimFire() {
  SetIsFire(false);
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  for (int left = NumberFire(); left > 0;) {
    if (!IsFighting()) co_return;
    // Turned before each shot, as the hero can change sides during the volley.
    if (const NuboControl* hero = Nubo()) FaceTowards(hero->Position().x);
    --left;
    const float length = Skin() ? Skin()->SetAnim_Fire([this] { OnFire(); }) : 0;
    co_await engine::Seconds(length);
    if (IsFighting() && Skin()) Skin()->SetAnim_Idle();
    // Three shots get two pauses; none follows the last.
    if (left >= 1) co_await engine::Seconds(DelayFire());
  }
  if (!IsFighting()) co_return;
  co_await engine::Seconds(kBeforeCharge);

  if (IsFighting() && Nubo() && Position().x < Nubo()->Position().x) co_await Charge(DirectionState::Right);
  // Tested after the rightward charge has ended, so a hero who got behind the boss meanwhile is
  // charged again to the left. A hero level with the boss sets off neither charge.
  if (IsFighting() && Nubo() && Position().x > Nubo()->Position().x) {
    co_await Charge(DirectionState::Left);
    co_await engine::Seconds(kAfterLeftCharge);
  }
  if (!IsFighting()) co_return;

  if (BossMove* mover = Mover()) mover->Set_Stop();
  const NuboControl* hero = Nubo();
  // Without a hero this is the boss's own x, which makes `facing` false and skips the bite.
  const float heroX = hero ? hero->Position().x : Position().x;
  const bool facing = Direction() == DirectionState::Left ? heroX < Position().x : heroX > Position().x;
  if (facing && Skin()) {
    co_await engine::Seconds(Skin()->SetAnim_Attack());
    if (IsFighting() && Skin()) Skin()->SetAnim_Idle();
    co_await engine::Seconds(kAfterAttack);
  }
  if (!IsFighting()) co_return;
  if (BossMove* mover = Mover()) mover->SetAutoMove(true);
}

engine::Routine SkullcrawlerControl::Charge(DirectionState facing) {
  const NuboControl* hero = Nubo();
  BossMove* mover = Mover();
  if (!hero || !mover) co_return;
  SetDirection(facing);
  const bool right = facing == DirectionState::Right;
  // Fixed once at the start, so the charge does not follow a hero who moves. With him at 10 and a
  // spaceAttack2 of 1, it ends at 9 going right or 11 going left.
  const float target = right ? hero->Position().x - spaceAttack2 : hero->Position().x + spaceAttack2;
  mover->Set_Move();
  while (IsFighting() && (right ? Position().x < target : Position().x > target))
    co_await engine::NextFrame();
}

void SkullcrawlerControl::OnFire() {
  // The callback can come after the fight has ended, and that shot is dropped.
  if (!IsFighting()) return;
  if (BossGun* gun = Gun()) gun->OnFire_Aimed(Nubo(), BulletCamLeft(), BulletCamRight());
}

}  // namespace nubo
