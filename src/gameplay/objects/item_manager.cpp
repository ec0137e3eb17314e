/*
 * Turns a request for an item into one that suits the hero, and recycles the objects behind it.
 * The static calls reach the scene's instance, where Create settles the kind with Substitute,
 * takes a spare or a new copy from Pooling_Create and starts it with Init. An item is listed in
 * activeItems while handed out and moves to trashItems when its Set_Destroy calls Pooling_Destroy.
 * Update trims the spares over time.
 */
#include "gameplay/objects/item_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/item_super.h"

namespace nubo {

using ItemManagerSingleton = engine::Singleton<ItemManager>;

ItemManager* ItemManager::Instance() { return ItemManagerSingleton::Get(); }

void ItemManager::OnCreate() {
  // Only the instance that claims the singleton starts the trim timer.
  if (ItemManagerSingleton::ClaimFirst(*this)) trashItems.Start(timePooling);
}

void ItemManager::OnDestroy() { ItemManagerSingleton::ReleaseIfSelf(*this); }

void ItemManager::Update() { trashItems.Trim(GetEngine().GetTime().deltaTime, timePooling); }

void ItemManager::Startup(GameControl& control) { gameControl = &control; }

void ItemManager::OnCreate_ItemSuper(engine::Vec2 position, bool toNubo) {
  if (ItemManager* manager = Instance()) manager->Create(ItemType::Super, position, toNubo);
}

void ItemManager::OnCreate_ItemMega(engine::Vec2 position) {
  if (ItemManager* manager = Instance()) manager->Create(ItemType::Mega, position, false);
}

void ItemManager::OnCreate_ItemGun(engine::Vec2 position) {
  if (ItemManager* manager = Instance()) manager->Create(ItemType::Gun, position, false);
}

// Null until Startup has supplied the game control, and then whenever its properties or hero are
// missing.
NuboControl* ItemManager::Nubo() const {
  const GameControl* control = gameControl.Get();
  const GameProperties* properties = control ? control->GetGameProperties() : nullptr;
  return properties ? properties->Nubo() : nullptr;
}

ItemType ItemManager::Substitute(ItemType type) const {
  NuboControl* nubo = Nubo();
  // Without a hero there is nothing to judge by, so the request stands.
  if (!nubo) return type;
  const NuboPropeties* body = nubo->GetNuboPropeties();
  const bool mini = !body || body->GetBodyState() == BodyState::Mini;
  const GameProperties* properties = nubo->GetGameProperties();
  const bool freeFire = properties && properties->GunFreeFire();
  // Each step either settles or moves to a kind that settles next: the chain ends.
  for (;;) {
    if (mini) return ItemType::Super;
    switch (type) {
      case ItemType::Super:
        type = GetEngine().GameRandom().Range(0, 2) == 1 ? ItemType::Mega : ItemType::Gun;
        break;
      case ItemType::Mega:
        // Mega moves on only without free fire and Gun only with it, so the two cannot send each
        // other round forever. For a big hero with both bonuses, a Super request that draws Gun
        // turns to Mega and settles there.
        if (nubo->IsMega() && !freeFire) {
          type = ItemType::Gun;
          break;
        }
        return ItemType::Mega;
      case ItemType::Gun:
        if (freeFire) {
          type = ItemType::Mega;
          break;
        }
        return ItemType::Gun;
    }
  }
}

void ItemManager::Create(ItemType type, engine::Vec2 position, bool toNubo) {
  const ItemType made = Substitute(type);
  // A grow item that stands in for another kind is not thrown toward the hero.
  if (made != type) toNubo = false;
  ItemBase* item = Pooling_Create(made);
  if (!item) return;
  // Init has to come before the direction is set: it stores the pool, through which the item finds
  // the hero, and the position that is compared with his.
  item->Init(*this, nextId++, position);
  if (auto* grow = dynamic_cast<ItemSuper*>(item)) grow->SetDirection_Start(toNubo);
}

const std::string& ItemManager::TemplateOf(ItemType type) const {
  switch (type) {
    case ItemType::Mega:
      return itemMegaTemplate;
    case ItemType::Gun:
      return itemGunTemplate;
    case ItemType::Super:
      break;
  }
  return itemSuperTemplate;
}

ItemBase* ItemManager::Pooling_Create(ItemType type) {
  // Spares of all kinds share one pool, so the kind must be matched here.
  ItemBase* item = trashItems.TakeFirst([type](const ItemBase& spare) { return spare.Type() == type; });
  if (!item) {
    const std::string& path = TemplateOf(type);
    engine::Object* copy = GetEngine().Assets().Prefabs().Instantiate(path, &GetObject());
    item = copy ? copy->Find<ItemBase>() : nullptr;
    // A template with the wrong kind of item is refused, since its copy would break the promise
    // made by Substitute. The copy is destroyed so that it does not stay in the scene.
    if (!item || item->Type() != type) {
      if (copy) {
        GetEngine().Log().Errorf("{}: the item template {} makes no item of its kind", GetObject().Path(),
                                 path);
        copy->Destroy();
      }
      return nullptr;
    }
  }
  activeItems.emplace_back(item);
  return item;
}

void ItemManager::ToDefault() {
  // Works on a copy, because each Set_Destroy comes back through Pooling_Destroy and erases from
  // activeItems during the loop.
  const auto handedOut = activeItems;
  for (const auto& item : handedOut)
    if (item) item->Set_Destroy();
  // Drops the references whose items no longer exist, which the loop skipped.
  activeItems.clear();
}

void ItemManager::Pooling_Destroy(ItemBase& item) {
  auto found = std::find_if(activeItems.begin(), activeItems.end(), [&](const engine::Ref<ItemBase>& i) {
    // Each hand-out gets a fresh number, so a recycled object is matched by its current life.
    // Empty references are passed over.
    return i && i->InstanceID() == item.InstanceID();
  });
  if (found != activeItems.end()) activeItems.erase(found);
  trashItems.Give(item, maxPooling);
}

}  // namespace nubo
