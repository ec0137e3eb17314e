/*
 * Throws whatever touches the spring from above and plays the bounce. Each contact is tested for a
 * hero, an enemy and an item in turn, and each kind takes its own force through its own interface.
 * The height of the spring's collider decides what counts as above.
 */
#include "gameplay/objects/platform/spring_control.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "gameplay/enemy_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/i_item.h"

namespace nubo {

void SpringControl::Describe(engine::Fields& fields) {
  fields("skeAnim", skeAnim);
  fields("animIdle", animIdle);
  fields("animAction", animAction);
  fields("forceNubo", forceNubo);
  fields("forceEnemy", forceEnemy);
  fields("forceItem", forceItem);
  fields("forceMode", forceMode);
}

void SpringControl::Start() {
  if (skeAnim) skeAnim->SetAnimation(0, animIdle, true);
}

engine::Vec2 SpringControl::ColliderPosition() const {
  const engine::BoxCollider* box = Find<engine::BoxCollider>();
  if (!box) return Position();
  // The offset is local, so it is scaled: an offset of 0.5 at scale 2 lies 1 unit from the object.
  return Position() + box->Offset() * GetObject().WorldScale();
}

void SpringControl::OnCollisionEnter(const engine::Collision& hit) {
  const float top = ColliderPosition().y;
  // The hero's position must be higher than the collider's centre, so a touch low on the side does
  // not throw him.
  if (NuboControl* nubo = hit.other.Find<NuboControl>(); nubo && nubo->Position().y > top) {
    if (INuboMove* move = nubo->NuboMove()) move->Set_Jump(forceNubo, forceMode);
    SetAnim_Action();
  }
  if (EnemyControl* enemy = hit.other.Find<EnemyControl>(); enemy && enemy->Position().y > top) {
    enemy->Rigi2D_AddForce(forceEnemy, forceMode);
    SetAnim_Action();
  }
  // Items have their own force modes: Impulse maps to Impulse, and anything else becomes Force.
  if (IItem* item = hit.other.Find<IItem>(); item && item->Position().y > top) {
    item->Rigi2D_AddForce(forceItem,
                          forceMode == ForceMode::Impulse ? ItemForceMode::Impulse : ItemForceMode::Force);
    SetAnim_Action();
  }
}

void SpringControl::SetAnim_Action() {
  if (!skeAnim) return;
  // The action is set first and the idle queued after it, so that the spring returns to rest on
  // the same track.
  skeAnim->SetAnimation(0, animAction, true);
  skeAnim->QueueAnimation(0, animIdle, true);
}

}  // namespace nubo
