#include "gameplay/objects/item_gun.h"

#include "engine/render/sprite_renderer.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/item_manager.h"

namespace nubo {

void ItemGun::Init(ItemManager& pool, int id, engine::Vec2 position) {
  manager = &pool;
  // It shows what it powers: the icon of the gun the hero holds now.
  const NuboControl* nubo = Nubo();
  const NuboGun* gun = nubo ? nubo->GetNuboGun() : nullptr;
  if (engine::SpriteRenderer* r = Render(); r && gun && !gun->Icon().empty()) r->SetSprite(gun->Icon());
  ItemTimed::Init(pool, id, position);
}

void ItemGun::GiveTo(NuboControl& nubo) { nubo.OnItem_Gun(); }

}  // namespace nubo
