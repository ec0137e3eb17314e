#pragma once
/// One map (world) button of the level select's strip.

#include "data/game_data.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace nubo {

class SelectLevelUI;

/// Shows a map's picture and name, tinted while the map is not reached yet; a locked map ignores taps.
class MapItem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("imgMapAvatar", imgMapAvatar);
    fields("txtMapName", txtMapName);
    fields("imgSelected", imgSelected);
    fields("colorLock", colorLock);
    fields("colorUnlock", colorUnlock);
    fields.Handler("OnClick_Map", [this] { OnClick_Map(); });
  }

  /// The catalogue's map this button shows; null before it is set.
  MapData* Map() const;
  int IndexMap() const { return indexMap; }
  bool IsLock() const { return isLock; }
  bool IsSelect() const;
  void Set_Select(bool isSelect);
  void Set_MapData(SelectLevelUI& screen, int index);
  void OnClick_Map();

 private:
  engine::Ref<engine::Image> imgMapAvatar;
  engine::Ref<engine::UiText> txtMapName;
  engine::Ref<engine::Image> imgSelected;
  engine::Color colorLock{0.35f, 0.3f, 0.45f, 1};
  engine::Color colorUnlock = engine::Color::White();
  engine::Ref<SelectLevelUI> selectLevelUI;
  int indexMap = -1;  // the map's place in the catalogue; a record is never kept across frames
  bool isLock = true;
};

}  // namespace nubo
