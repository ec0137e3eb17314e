/*
 * Runs the throwing attack as a coroutine that halts the patrol, plays the volleys and hands
 * walking back to the mover at the end. The fireball leaves from a callback given to the throw
 * animation, while the coroutine only waits. An exit because the fight has ended skips that
 * hand-back.
 */
#include "enemy/boss/vocalno_golem/vocalno_golem_control.h"

#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

void VocalnoGolemControl::FaceHero() {
  if (const NuboControl* hero = Nubo()) FaceTowards(hero->Position().x);
}

void VocalnoGolemControl::SetThrowSpeed(bool fast) {
  if (BossSkin* skin = Skin()) skin->Set_TimeScale(fast ? kThrowSpeed : 1);
}

engine::Routine VocalnoGolemControl::AnimFire() {
  SetIsFire(false);
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  for (int left = NumberFire();;) {
    if (!IsFighting()) co_return;
    if (left <= 0) break;
    --left;

    FaceHero();
    SetThrowSpeed(true);
    co_await engine::Seconds(Skin() ? Skin()->SetAnim_Fire([this] { OnFire(); }) : 0);
    // Normal playback returns before the fight is checked, so an early exit cannot leave the
    // skeleton fast.
    SetThrowSpeed(false);
    if (!IsFighting()) co_return;
    if (Skin()) Skin()->SetAnim_Idle();
    co_await engine::Seconds(kBetweenThrows);
    if (!IsFighting()) co_return;

    FaceHero();
    SetThrowSpeed(true);
    co_await engine::Seconds(Skin() ? Skin()->SetAnim_Fire2([this] { OnFire(); }) : 0);
    SetThrowSpeed(false);
    if (!IsFighting()) co_return;
    if (Skin()) Skin()->SetAnim_Idle();
    // With NumberFire 2 this delay falls once, between the volleys; with 0 the loop breaks at once
    // and walking resumes.
    if (left > 0) co_await engine::Seconds(DelayFire());
  }
  if (BossMove* mover = Mover()) mover->SetAutoMove(true);
}

// A fireball always rolls along the golem's facing, so the straight launch serves every case.
void VocalnoGolemControl::OnFire() {
  if (!IsFighting()) return;
  if (BossGun* gun = Gun()) gun->OnFire(BulletCamLeft(), BulletCamRight());
}

}  // namespace nubo
