/*
 * Runs the red dragon's one-shot attack: AnimFire halts the patrol, plays the fire animation,
 * whose callback OnFire releases the shot, and waits out its length before the patrol resumes.
 * Footstep sounds go off as the fight begins and come back after the celebration.
 */
#include "enemy/boss/reddragon/red_dragon_control.h"

#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/reddragon/red_dragon_move.h"
#include "engine/physics/collider.h"

namespace nubo {

engine::Collider* RedDragonControl::BodyCollider() const {
  if (!boxCollider) boxCollider = Find<engine::BoxCollider>();
  return boxCollider.Get();
}

RedDragonMove* RedDragonControl::DragonMove() const { return dynamic_cast<RedDragonMove*>(Mover()); }

void RedDragonControl::OnBegin_Fighting(NuboControl& hero, CameraFollow* camera, float camLeft,
                                        float camRight, float lockMoveLeft, float lockMoveRight) {
  if (BossSkin* skin = Skin()) skin->SetEnableFootStep(false);  // silent steps while it fights
  BossControl::OnBegin_Fighting(hero, camera, camLeft, camRight, lockMoveLeft, lockMoveRight);
}

engine::Routine RedDragonControl::AnimFire() {
  SetIsFire(false);
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  const float length = Skin() ? Skin()->SetAnim_Fire([this] { OnFire(); }) : 0;
  co_await engine::Seconds(length);
  // The fight can end during the wait, and then the patrol must not be set going again from here.
  if (!IsFighting()) co_return;
  if (BossMove* mover = Mover()) mover->SetAutoMove(true);
}

void RedDragonControl::OnFire() {
  BossGun* gun = Gun();
  const BossSkin* skin = Skin();
  // Without a skin the shot starts from the boss's own position.
  if (gun) gun->SetFire(skin ? skin->FirePoint() : Position(), BulletCamLeft(), BulletCamRight());
}

engine::Routine RedDragonControl::Celebrate() {
  // The base celebration is awaited first, so the steps stay silent until it is over.
  co_await BossControl::Celebrate();
  if (BossSkin* skin = Skin()) skin->SetEnableFootStep(true);
}

}  // namespace nubo
