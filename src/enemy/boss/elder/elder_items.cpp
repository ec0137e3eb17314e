/*
 * Drops items above the elder and applies them when they touch him. ItemManager creates an item
 * beside him in the object tree, and from there the item works alone: its collision handler calls
 * GiveTo, which each kind of item answers with a different call on the boss.
 */
#include "enemy/boss/elder/elder_items.h"

#include "enemy/boss/elder/elder_nubo_control.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/hero/nubo_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo::ElderNubo {

engine::Object* ItemManager::Drop(const std::string& path) {
  ElderNuboControl* boss = elderNubo.Get();
  if (!boss) return nullptr;
  engine::Object* item = GetEngine().Assets().Prefabs().Instantiate(path, boss->GetObject().Parent());
  if (!item) {
    GetEngine().Log().Errorf("{}: no item template {}", GetObject().Path(), path);
    return nullptr;
  }
  const engine::Vec2 at = boss->Position();
  // Taken from the boss's place at this moment and not updated later: a boss at y 2 gets the item
  // at y 10.
  item->SetPosition({at.x, at.y + kDropHeight});
  return item;
}

void ItemManager::CreateItem_Super() { Drop(itemSuperTemplate); }

void ItemManager::CreateItem_Protect(float time) {
  // Init replaces the item's default `time` before it can reach the boss.
  if (engine::Object* item = Drop(itemProtectTemplate))
    if (ItemProtect* protect = item->Find<ItemProtect>()) protect->Init(time);
}

void ElderItem::OnCollisionEnter(const engine::Collision& hit) {
  if (ElderNuboControl* boss = hit.other.Find<ElderNuboControl>()) {
    GiveTo(*boss);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipEnter, 1);
    GetObject().Destroy();
  } else if (hit.other.Find<NuboControl>()) {
    // The item stays alive and keeps falling; only this pair of colliders stops meeting, so the
    // hero can neither take nor block it.
    GetEngine().Physics().IgnoreCollision(hit.collider, hit.otherCollider, true);
  }
}

void ItemSuper::GiveTo(ElderNuboControl& boss) { boss.OnItem_Super(); }

}  // namespace nubo::ElderNubo

namespace nubo {

void ItemProtect::GiveTo(ElderNuboControl& boss) { boss.OnItem_Protect(time); }

}  // namespace nubo
