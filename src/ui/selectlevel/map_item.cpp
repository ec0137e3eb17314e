/*
 * Binds one strip button to a catalogue index and draws it from that record. The screen calls
 * Set_MapData first, then marks the chosen button with Set_Select; taps on unlocked buttons go
 * back to the screen. The highlight image's active flag is itself the selected state, so no second
 * flag can disagree with it.
 */
#include "ui/selectlevel/map_item.h"

#include "data/data_manager.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "ui/selectlevel/select_level_ui.h"

namespace nubo {
namespace {

GameData* Catalogue() {
  DataManager* manager = DataManager::Instance();
  return manager ? manager->GetGameData() : nullptr;
}

}  // namespace

// Looked up anew on each call; the index starts at -1, which gives null before Set_MapData.
MapData* MapItem::Map() const {
  GameData* data = Catalogue();
  return data && indexMap >= 0 ? data->Item(indexMap) : nullptr;
}

bool MapItem::IsSelect() const { return imgSelected && imgSelected->GetObject().ActiveSelf(); }

void MapItem::Set_Select(bool isSelect) {
  if (imgSelected) imgSelected->GetObject().SetActive(isSelect);
}

void MapItem::Set_MapData(SelectLevelUI& screen, int index) {
  selectLevelUI = &screen;
  indexMap = index;
  isLock = GameData::MapCurrent() < index;
  const MapData* map = Map();
  // Index and lock are already set here, so only the look stays as it was.
  if (!map) return;
  GetObject().SetName(map->FolderName());
  if (imgMapAvatar) {
    // A picture that can't be found leaves the present one in place.
    if (const engine::Sprite* picture = GetEngine().Renderer().GetSprite(map->MapAvatar()))
      imgMapAvatar->SetSprite(picture);
    imgMapAvatar->SetColor(isLock ? colorLock : colorUnlock);
  }
  if (txtMapName) {
    txtMapName->SetText(LanguageText::GetValue_Sentence(LocalizedManager::Language(map->Name())));
    txtMapName->SetFont(LocalizedManager::Localized_GetFont(txtMapName->Font()));
  }
  // Clears a highlight left from an earlier show; the screen selects its button after this call.
  Set_Select(false);
}

void MapItem::OnClick_Map() {
  if (isLock || !selectLevelUI) return;
  selectLevelUI->OnClick_Map(*this);
}

}  // namespace nubo
