/*
 * Runs the elder from his growth in the intro to his death. Each fight frame picks one course:
 * call an item, or else throw if the guns are ready and turn toward the hero. Items that reach him
 * arrive through OnItem_Super and OnItem_Protect, which grow, heal or shield him. isCallItem holds
 * the frame logic back while a call lasts, and tagetScale is both the size he grows to and the
 * signal that ends an older growth. OnBegin_Fighting has to come before any throw, since it gives
 * the guns their boss and bounds.
 */
#include "enemy/boss/elder/elder_nubo_control.h"

#include <algorithm>

#include "enemy/boss/boss_move.h"
#include "enemy/boss/elder/elder_items.h"
#include "enemy/boss/elder/elder_nubo_skin.h"
#include "enemy/boss/elder/gun_manager.h"
#include "enemy/boss/elder/victory_move.h"
#include "engine/core/engine.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void ElderNuboControl::Describe(engine::Fields& fields) {
  BossControl::Describe(fields);
  fields("elderSkin", elderSkin);
  fields("itemManager", itemManager);
  fields("gunManager", gunManager);
  fields("effectHealing", effectHealing);
  fields("clipOnItem", clipOnItem);
  fields("itemProtectDatas", itemProtectDatas);
  fields("delayCallItemSuper", delayCallItemSuper);
  fields("autoTurnSpace", autoTurnSpace);
}

void ElderNuboControl::Init_Child() {
  MapControl* room = Map();
  if (elderSkin) elderSkin->Init(*this, room ? room->Camera() : nullptr);
  BossControl::Init_Child();
  // Stays null when the room's victory is of another kind; AnimationDie then ends without starting
  // a walk.
  victoryMove = room ? dynamic_cast<VictoryMove*>(room->Victory()) : nullptr;
}

void ElderNuboControl::PlayIdle() {
  if (elderSkin) elderSkin->SetAnim_Idle();
}

void ElderNuboControl::PlayMove() {
  if (elderSkin) elderSkin->SetAnim_Move();
}

void ElderNuboControl::Set_Scale(float scale) {
  const engine::Vec2 now = GetObject().LocalScale();
  // The sign of x is his facing and has to survive a resize: at x -0.4, a scale of 0.6 gives
  // (-0.6, 0.6).
  GetObject().SetLocalScale({now.x < 0 ? -scale : scale, scale});
}

float ElderNuboControl::Get_Scale() const { return GetObject().LocalScale().y; }

void ElderNuboControl::PlayClipOnItem() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipOnItem, 1);
}

void ElderNuboControl::OnBegin_Fighting(NuboControl& hero, CameraFollow* camera, float camLeft,
                                        float camRight, float lockMoveLeft, float lockMoveRight) {
  const TiledControl* tiled = Map() ? Map()->Tiled() : nullptr;
  camBot = tiled ? tiled->Rect().y : Position().y;
  BossControl::OnBegin_Fighting(hero, camera, camLeft, camRight, lockMoveLeft, lockMoveRight);
  if (gunManager) gunManager->StartFight(*this, camLeft, camRight, camBot);
  timeDelayCallItem = delayCallItemSuper;
}

void ElderNuboControl::Update_Fighting() {
  if (!IsFighting() || isCallItem) return;
  const NuboControl* hero = Nubo();
  if (!hero || !hero->IsPlaying()) return;
  const float health = static_cast<float>(CurrentHealth()) / static_cast<float>(DefaultHealth());
  for (ItemProtectData& data : itemProtectDatas) {
    // The threshold must lie strictly above the health fraction: hp 0.5 does nothing at 50 of 100
    // and calls at 49. The return below leaves a second threshold passed by the same hit for a
    // later frame.
    if (data.isActive || data.hp <= health) continue;
    data.isActive = true;
    Run(IE_CallItem(true, data.time));
    return;
  }
  if (CurrentHealth() < DefaultHealth()) {
    // The timer stands still at full health and keeps its remainder for the next wound.
    if (timeDelayCallItem > 0) timeDelayCallItem -= GetEngine().GetTime().deltaTime;
    if (timeDelayCallItem <= 0) {
      Run(IE_CallItem(false, 0));
      return;
    }
  }
  if (gunManager && !gunManager->DelayFire()) gunManager->Fire();
  BossMove* mover = Mover();
  if (!mover) return;
  const float x = Position().x, heroX = hero->Position().x;
  // The margin stops him flipping about while the hero is close: at x 10 with a space of 3, this
  // turns him left once the hero is below 7.
  if (Direction() == DirectionState::Right && heroX < x - autoTurnSpace)
    mover->Set_Direct(DirectionState::Left);
  else if (Direction() == DirectionState::Left && heroX > x + autoTurnSpace)
    mover->Set_Direct(DirectionState::Right);
}

// He stands still and calls an item down onto himself; his guns keep counting meanwhile.
engine::Routine ElderNuboControl::IE_CallItem(bool protect, float time) {
  isCallItem = true;
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  if (elderSkin) elderSkin->SetAnim_CallItem();
  if (itemManager) {
    if (protect)
      itemManager->CreateItem_Protect(time);
    else
      itemManager->CreateItem_Super();
  }
  co_await engine::Seconds(kItemCall);
  isCallItem = false;
  // Both kinds of item restart the heal timer, so a protect call also puts the next heal item off
  // by the full delay.
  timeDelayCallItem = delayCallItemSuper;
  if (IsFighting())
    if (BossMove* mover = Mover()) mover->SetAutoMove(true);
}

void ElderNuboControl::OnItem_Super() {
  if (IsDie()) return;
  if (!IsEnable()) {
    // The intro's grow items.
    if (tagetScale >= 1) return;
    // Builds on the pending target rather than the size reached so far, so quick items add up:
    // from 0.2 the targets run 0.4, 0.6, 0.8, 1, even if he is still at 0.25 when the second
    // lands.
    tagetScale = std::min(std::max(tagetScale, Get_Scale()) + kGrowStep, 1.f);
    Run(IE_Scale(tagetScale));
    return;
  }
  SetHealing(kHealing);
  if (effectHealing) effectHealing->Play();
  PlayClipOnItem();
}

engine::Routine ElderNuboControl::IE_Scale(float taget) {
  // A changed target ends this loop, so an older run gives way to the newer one; the 0 set at his
  // win or death stops growth too.
  while (tagetScale == taget && Get_Scale() < taget) {
    Set_Scale(std::min(Get_Scale() + kGrowSpeed * GetEngine().GetTime().deltaTime, taget));
    co_await engine::NextFrame();
  }
}

void ElderNuboControl::OnItem_Protect(float time) {
  if (!IsFighting()) return;
  PlayClipOnItem();
  Run(IE_Protect(time));
}

engine::Routine ElderNuboControl::IE_Protect(float time) {
  if (time <= 0) co_return;
  SetTimeProtect(time);
  if (elderSkin) elderSkin->SetAnim_BeginEatNubo();
  while (IsProtect() && IsFighting()) co_await engine::NextFrame();
  if (elderSkin) elderSkin->SetAnim_EndEatNubo();
}

void ElderNuboControl::OnBegin_Protect() {
  if (elderSkin) elderSkin->SetAnim_BeginProtect();
}

void ElderNuboControl::OnEnd_Protect() {
  if (elderSkin) elderSkin->SetAnim_EndProtect();
}

void ElderNuboControl::OnPrepare_Win() {
  if (gunManager) gunManager->EndFight();
  tagetScale = 0;
  if (elderSkin) elderSkin->Set_TimeScale(1);
}

engine::Routine ElderNuboControl::Celebrate() {
  if (elderSkin) co_await engine::Seconds(elderSkin->SetAnim_Happy());
}

// No release into the room: his death opens the gate and walks the hero to it.
engine::Routine ElderNuboControl::AnimationDie() {
  EndMusic();
  if (gunManager) gunManager->EndFight();
  if (elderSkin) {
    elderSkin->Set_TimeScale(1);
    co_await engine::Seconds(elderSkin->SetAnim_Die());
  }
  co_await PayReward();
  co_await engine::Seconds(kDeathRest);
  tagetScale = 0;
  Release();
  co_await engine::Seconds(kBeforeWalk);
  // The walk has to start before Destroy, which comes last because this routine belongs to the
  // object it removes.
  if (VictoryMove* walk = victoryMove.Get()) walk->StartMove();
  GetObject().Destroy();
}

}  // namespace nubo
