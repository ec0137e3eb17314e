#include "enemy/boss/mushroom/mushroom_control.h"

#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/mushroom/mushroom_skin_tranform.h"
#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

void MushroomControl::Describe(engine::Fields& fields) {
  BossControl::Describe(fields);
  fields("bossSkinBeta", bossSkinBeta);
  fields("skinTranform", skinTranform);
  fields("delayAttack", delayAttack);
}

void MushroomControl::OnBegin_Fighting(NuboControl& hero, CameraFollow* camera, float camLeft, float camRight,
                                       float lockMoveLeft, float lockMoveRight) {
  BossControl::OnBegin_Fighting(hero, camera, camLeft, camRight, lockMoveLeft, lockMoveRight);
  // It roots where it stopped: no patrol, and nothing armed until the change is done.
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  SetIsFire(false);
  if (BossSkin* walking = BossSkinAlpha()) walking->SetAnim_Idle();
  if (bossSkinBeta) bossSkinBeta->SetAnim_Idle();  // the pose the turret shows when it appears
  if (MushroomSkinTranform* tranform = skinTranform.Get())
    tranform->SetTranform_A2B([this] { OnComplete_TranformA2B(); });
  else
    OnComplete_TranformA2B();
}

void MushroomControl::OnComplete_TranformA2B() {
  SetIsFire(true);
  timeDelayAttack = delayAttack * 0.5f;
}

engine::Vec2 MushroomControl::FirePoint() const {
  return bossSkinBeta ? bossSkinBeta->FirePoint() : BossControl::FirePoint();
}

// The countdown runs while the hero plays; the volley starts in the frame after it ran out.
void MushroomControl::Update_Fighting() {
  if (!IsFighting() || !IsFire()) return;
  const NuboControl* hero = Nubo();
  if (!hero || !hero->IsPlaying()) return;
  if (timeDelayAttack > 0)
    timeDelayAttack -= GetEngine().GetTime().deltaTime;
  else
    Run(AnimFire());
}

engine::Routine MushroomControl::AnimFire() {
  SetIsFire(false);
  for (int left = NumberFire(); left > 0 && IsFighting();) {
    --left;
    const float length = bossSkinBeta ? bossSkinBeta->SetAnim_Fire([this] { OnFire(); }) : 0;
    co_await engine::Seconds(length);
    if (!IsFighting()) co_return;
    if (bossSkinBeta) bossSkinBeta->SetAnim_Idle();
    if (left > 0) co_await engine::Seconds(DelayFire());
  }
  // A fight that stopped (the boss died, the hero died) schedules nothing more.
  if (!IsFighting()) co_return;
  if (bossSkinBeta) bossSkinBeta->SetAnim_Idle();
  SetIsFire(true);
  timeDelayAttack = delayAttack;
}

void MushroomControl::OnFire() {
  if (!IsFighting()) return;
  if (BossGun* gun = Gun()) gun->OnFire_Aimed(Nubo(), BulletCamLeft(), BulletCamRight());
}

void MushroomControl::OnBegin_Protect() {
  if (bossSkinBeta) bossSkinBeta->SetAnim_BeginProtect();
}

void MushroomControl::OnEnd_Protect() {
  if (bossSkinBeta) bossSkinBeta->SetAnim_EndProtect();
}

// It changes back to its walking form, then dies in it.
void MushroomControl::OnDie() {
  if (MushroomSkinTranform* tranform = skinTranform.Get())
    tranform->SetTranform_B2A([this] { BossControl::OnDie(); });
  else
    BossControl::OnDie();
}

engine::Routine MushroomControl::Celebrate() {
  if (!bossSkinBeta) co_return;
  co_await engine::Seconds(bossSkinBeta->SetAnim_Happy());
  if (bossSkinBeta) bossSkinBeta->SetAnim_Idle();
}

}  // namespace nubo
