/*
 * Runs the gorilla's attack as one coroutine: a volley of gongs, a walk back to the pile, a heavy
 * throw, then patrol again. The skin plays each pose and calls back at the release, and the
 * callbacks have the guns fire within the current view and room. The fight may end during a wait,
 * so the routine asks IsFighting() afterwards and looks the skin and mover up anew instead of
 * keeping them.
 */
#include "enemy/boss/gorrila/gorrila_control.h"

#include <algorithm>

#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/gorrila/gorrila_chieng_gun.h"
#include "enemy/boss/gorrila/gorrila_intro.h"
#include "enemy/boss/gorrila/gorrila_nem_do_gun.h"
#include "enemy/boss/gorrila/gorrila_skin.h"
#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

namespace {
/// The least height of the room the gongs' range counts with.
constexpr float kLeastRoomHeight = 10;
}  // namespace

void GorrilaControl::Describe(engine::Fields& fields) {
  BossControl::Describe(fields);
  fields("bossGunChieng", bossGunChieng);
  fields("bossGunNemDo", bossGunNemDo);
  fields("spaceAttack_Chieng", spaceAttack_Chieng);
  fields("numberAttack_Chieng", numberAttack_Chieng);
  fields("delayAttack_Chieng", delayAttack_Chieng);
}

GorrilaSkin* GorrilaControl::Skin_Gorrila() const {
  const BossSkin* skin = Skin();
  return skin ? skin->Find<GorrilaSkin>() : nullptr;
}

void GorrilaControl::OnBegin_Fighting(NuboControl& hero, CameraFollow* camera, float camLeft, float camRight,
                                      float lockMoveLeft, float lockMoveRight) {
  const auto* intro = dynamic_cast<const GorrilaIntro*>(Intro());
  // Without a GorrilaIntro, the place where the boss stands as the fight begins serves as the
  // pile.
  battlePoint = intro ? intro->PileX() : Position().x;
  BossControl::OnBegin_Fighting(hero, camera, camLeft, camRight, lockMoveLeft, lockMoveRight);
}

void GorrilaControl::SetDirect(float taget) {
  const float x = Position().x;
  // Both comparisons are strict, so a target at exactly the boss's own x keeps its facing.
  if (Direction() == DirectionState::Left && taget > x)
    SetDirection(DirectionState::Right);
  else if (Direction() == DirectionState::Right && taget < x)
    SetDirection(DirectionState::Left);
}

float GorrilaControl::MapTop() const {
  const TiledControl* tiled = Map() ? Map()->Tiled() : nullptr;
  if (!tiled) return Position().y + kLeastRoomHeight;
  const engine::Rect rect = tiled->Rect();
  // The rect's y is its lower edge: a room at y 0 that is 6 high counts as reaching 10, one 14
  // high reaches 14.
  return rect.y + std::max(kLeastRoomHeight, rect.h);
}

float GorrilaControl::MapBot() const {
  const TiledControl* tiled = Map() ? Map()->Tiled() : nullptr;
  return tiled ? tiled->Rect().y : Position().y - kLeastRoomHeight;
}

engine::Routine GorrilaControl::AnimFire() {
  SetIsFire(false);
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  for (int left = numberAttack_Chieng; left > 0;) {
    if (!IsFighting()) co_return;
    --left;
    if (GorrilaSkin* skin = Skin_Gorrila()) skin->SetAttack_ChiengIdle();
    // The wind-up: the gong held high while it turns after the hero.
    for (float aim = kAimTime; IsFighting() && aim > 0;) {
      aim -= GetEngine().GetTime().deltaTime;
      if (const NuboControl* hero = Nubo()) SetDirect(hero->Position().x);
      co_await engine::NextFrame();
    }
    if (!IsFighting()) co_return;
    GorrilaSkin* skin = Skin_Gorrila();
    // The gong leaves during this wait, through the callback; the wait lasts as long as the skin
    // answers, or 0 without a skin.
    co_await engine::Seconds(skin ? skin->SetAttack_Chieng([this] { OnFire_Chieng(); }) : 0);
    if (IsFighting())
      if (GorrilaSkin* holding = Skin_Gorrila()) holding->SetAttack_ChiengIdle();
    if (IsFighting()) co_await engine::Seconds(delayAttack_Chieng);
  }
  if (!IsFighting()) co_return;

  // Back to the pile for something heavy.
  SetDirect(battlePoint);
  if (BossMove* mover = Mover()) mover->Set_Move();
  // The test follows the facing, so overshooting the pile also ends the walk. With the pile at 10
  // and the boss facing right, x 9.8 walks on and 10.1 stops; already at 10, it does not wait at
  // all.
  while (IsFighting() &&
         (Direction() == DirectionState::Right ? Position().x < battlePoint : Position().x > battlePoint))
    co_await engine::NextFrame();
  if (!IsFighting()) co_return;
  if (BossMove* mover = Mover()) mover->Set_Stop();

  if (const NuboControl* hero = Nubo()) SetDirect(hero->Position().x);
  GorrilaSkin* skin = Skin_Gorrila();
  const float length = skin ? skin->SetAttack_NemDo([this] { OnFire_NemDo(); }) : 0;
  // The thing must be in the hand before the release event, as a throw with an empty hand does
  // nothing; no wait separates the two calls.
  if (GorrilaNemDoGun* gun = bossGunNemDo.Get()) gun->OnCreate_Do();
  co_await engine::Seconds(length);
  if (!IsFighting()) co_return;
  if (BossMove* mover = Mover()) mover->SetAutoMove(true);
}

void GorrilaControl::OnFire_Chieng() {
  if (!IsFighting()) return;
  if (GorrilaChiengGun* gun = bossGunChieng.Get())
    gun->OnFire_Aimed(Nubo(), BulletCamLeft(), BulletCamRight(), MapTop(), MapBot());
}

void GorrilaControl::OnFire_NemDo() {
  if (!IsFighting()) return;
  if (GorrilaNemDoGun* gun = bossGunNemDo.Get())
    gun->OnThow_Aimed(Nubo(), BulletCamLeft(), BulletCamRight(), MapTop());
}

void GorrilaControl::OnPrepare_Die() {
  // Only a thing still in the hand is taken back; the gun has already let go of a thrown one.
  if (GorrilaNemDoGun* gun = bossGunNemDo.Get()) gun->SetDestroyBullet();
}

}  // namespace nubo
