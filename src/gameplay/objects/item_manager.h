#pragma once
/// The pool of power-up items, and what a request really gives.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "gameplay/objects/item_type.h"
#include "gameplay/objects/spare_pool.h"

namespace nubo {

class GameControl;
class ItemBase;
class NuboControl;

/// Hands out items and recycles them. The kind asked for is replaced by the hero's size and bonuses:
/// a small hero always gets the grow item. A scene singleton: the first wins.
class ItemManager final : public engine::Component {
 public:
  static ItemManager* Instance();

  void Describe(engine::Fields& fields) override {
    fields("itemSuperTemplate", itemSuperTemplate);
    fields("itemMegaTemplate", itemMegaTemplate);
    fields("itemGunTemplate", itemGunTemplate);
    fields("maxPooling", maxPooling);
    fields("timePooling", timePooling);
  }
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  /// Requests an item at `position`; nothing without a pool. The gift girl throws grow items toward
  /// the hero; boxes release them the way the hero faces.
  static void OnCreate_ItemSuper(engine::Vec2 position, bool toNubo);
  static void OnCreate_ItemMega(engine::Vec2 position);
  static void OnCreate_ItemGun(engine::Vec2 position);

  void Startup(GameControl& control);
  /// Every item handed out comes back.
  void ToDefault();
  void Pooling_Destroy(ItemBase& item);

  /// The kind a request of `type` gives to the hero of the level being played.
  ItemType Substitute(ItemType type) const;
  NuboControl* Nubo() const;
  int ActiveCount() const { return static_cast<int>(activeItems.size()); }
  int SpareCount() const { return trashItems.Count(); }

 private:
  void Create(ItemType type, engine::Vec2 position, bool toNubo);
  ItemBase* Pooling_Create(ItemType type);
  const std::string& TemplateOf(ItemType type) const;

  std::string itemSuperTemplate = "prefabs/item/item_super";
  std::string itemMegaTemplate = "prefabs/item/item_mega";
  std::string itemGunTemplate = "prefabs/item/item_gun";
  int maxPooling = 5;
  float timePooling = 30;  // seconds between two trims
  engine::Ref<GameControl> gameControl;
  std::vector<engine::Ref<ItemBase>> activeItems;
  SparePool<ItemBase> trashItems;
  int nextId = 1;
};

}  // namespace nubo
