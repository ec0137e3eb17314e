#pragma once
/// The gun item.

#include "gameplay/objects/item_base.h"

namespace nubo {

/// Makes the hero's shots free; it shows the icon of the hero's current gun.
class ItemGun final : public ItemTimed {
 public:
  void Init(ItemManager& manager, int id, engine::Vec2 position) override;
  ItemType Type() const override { return ItemType::Gun; }

 protected:
  void GiveTo(NuboControl& nubo) override;
};

}  // namespace nubo
