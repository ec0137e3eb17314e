#pragma once
/// The level select: a strip of maps and a grid of the chosen map's levels with their stars.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "toolkit/ui/menu_control.h"
#include "ui/selectlevel/auto_layout.h"
#include "ui/selectlevel/level_item.h"
#include "ui/selectlevel/map_item.h"

namespace nubo {

/// Rebuilt from the catalogue and progress on every show. Choosing an open level stores it as the
/// selected one and hands back to whoever opened the screen.
class SelectLevelUI final : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Describe(engine::Fields& fields) override {
    fields("autoLayout", autoLayout);
    fields("groupLevelItem", groupLevelItem);
    fields("groupMapItem", groupMapItem);
    fields("prefabMapItem", prefabMapItem);
    fields.Handler("OnClick_Home", [this] { OnClick_Home(); });
  }

  void Show(Callback onLevelSelected, Callback onHome);
  void Hide();
  bool IsShow();

  void OnClick_Map(MapItem& map);
  void OnClick_Level(LevelItem& level);
  void OnClick_Home();

  MapItem* SelectMap() const { return selectMap.Get(); }

 private:
  void Load_MapData();
  void Load_LevelData();

  engine::Ref<AutoLayout> autoLayout;
  engine::Ref<engine::Object> groupLevelItem;
  engine::Ref<engine::Object> groupMapItem;
  std::string prefabMapItem = "prefabs/ui/map_item";  // what the strip's buttons are made from
  engine::Ref<MenuControl> menuAnim;
  Callback onLevelSelected, onHome;
  engine::Ref<MapItem> selectMap;
};

}  // namespace nubo
