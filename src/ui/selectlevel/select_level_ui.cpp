/*
 * Drives the level select from two lists of children: map buttons and level buttons. Show stores
 * the callbacks and fills the strip, and the button matching the saved map becomes selectMap, from
 * which the level grid is filled. A tap on another map moves the highlight and refills only the
 * grid. A tap on a level, or on home, runs the matching callback and then hides the screen.
 */
#include "ui/selectlevel/select_level_ui.h"

#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void SelectLevelUI::Show(Callback levelSelected, Callback home) {
  onLevelSelected = std::move(levelSelected);
  onHome = std::move(home);
  // In first, so that the strip is active when its scroll starts.
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
  Load_MapData();
}

void SelectLevelUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

bool SelectLevelUI::IsShow() { return ScreenShown(*this, menuAnim); }

void SelectLevelUI::Load_MapData() {
  DataManager* manager = DataManager::Instance();
  GameData* data = manager ? manager->GetGameData() : nullptr;
  if (!data || !groupMapItem) return;
  const int count = data->Count();
  // One button a map, in catalogue order: copies of the first for a larger catalogue, the surplus gone.
  engine::Object& group = *groupMapItem;
  while (static_cast<int>(group.Children().size()) < count) {
    // A failed copy adds no child, so without the break this loop would never end.
    if (!GetEngine().Assets().Prefabs().Instantiate(prefabMapItem, &group)) break;
  }
  std::vector<MapItem*> buttons;
  for (const auto& child : group.Children()) {
    // A child marked for destruction can still be in the list; it must not take a map's index.
    if (child->Destroying()) continue;
    if (static_cast<int>(buttons.size()) >= count) {
      child->Destroy();
      continue;
    }
    if (auto* button = child->Find<MapItem>()) buttons.push_back(button);
  }
  // Dropped before the search, so if no button matches the saved map, nothing is selected and the
  // grid is not refilled.
  selectMap.Reset();
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    MapItem& button = *buttons[i];
    // This clears the button's highlight, so Set_Select(true) has to come after it.
    button.Set_MapData(*this, i);
    if (i != GameData::MapSelect()) continue;
    selectMap = &button;
    button.Set_Select(true);
    Load_LevelData();
    if (autoLayout) autoLayout->Run(autoLayout->IE_AutoLayout(&button));
  }
}

void SelectLevelUI::Load_LevelData() {
  MapData* map = selectMap ? selectMap->Map() : nullptr;
  if (!map || !groupLevelItem) return;
  int i = 0;
  for (const auto& child : groupLevelItem->Children()) {
    // A map of 12 levels uses children 0 to 11 and switches off the rest; they stay in place for a
    // larger map.
    const bool used = i < map->Count();
    child->SetActive(used);
    if (used)
      if (auto* level = child->Find<LevelItem>()) level->Set_LevelData(*this, *map, i);
    ++i;
  }
}

void SelectLevelUI::OnClick_Map(MapItem& map) {
  if (!ScreenClick(*this, menuAnim)) return;
  // Tapping the map already open changes nothing.
  if (selectMap.Get() == &map) return;
  if (selectMap) selectMap->Set_Select(false);
  selectMap = &map;
  map.Set_Select(true);
  Load_LevelData();
}

void SelectLevelUI::OnClick_Level(LevelItem& level) {
  if (!ScreenClick(*this, menuAnim)) return;
  // Stored before the callback, so that the callback can already read the chosen level.
  GameData::Level_SetSelect(level.IndexLevel());
  if (onLevelSelected) onLevelSelected();
  Hide();
}

void SelectLevelUI::OnClick_Home() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (onHome) onHome();
  Hide();
}

}  // namespace nubo
