#pragma once
/// The mega item.

#include "gameplay/objects/item_base.h"

namespace nubo {

/// Gives the hero `megaTime` seconds of mega state.
class ItemMega final : public ItemTimed {
 public:
  void Describe(engine::Fields& fields) override {
    ItemTimed::Describe(fields);
    fields("megaTime", megaTime);
  }
  ItemType Type() const override { return ItemType::Mega; }

 protected:
  void GiveTo(NuboControl& nubo) override;

 private:
  float megaTime = 20;  // seconds
};

}  // namespace nubo
