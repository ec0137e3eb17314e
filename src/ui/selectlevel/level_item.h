#pragma once
/// One level button of the level select's grid.

#include "data/game_data.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace nubo {

class SelectLevelUI;

/// A level's number and stars on an open panel, a padlock panel while locked; a locked one ignores taps.
class LevelItem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("imgPanel", imgPanel);
    fields("txtLevel", txtLevel);
    fields("imgStar1", imgStar1);
    fields("imgStar2", imgStar2);
    fields("imgStar3", imgStar3);
    fields("spritePanelLock", spritePanelLock);
    fields("spritePanelUnlock", spritePanelUnlock);
    fields("spritePanelSelected", spritePanelSelected);
    fields("spriteStarActive", spriteStarActive);
    fields("spriteStarDeactive", spriteStarDeactive);
    fields.Handler("OnClick_Level", [this] { OnClick_Level(); });
  }

  /// The level's index in the whole catalogue.
  int IndexLevel() const { return indexLevel; }
  bool IsLock() const { return isLock; }
  void Set_LevelData(SelectLevelUI& screen, MapData& map, int index);
  void OnClick_Level();

 private:
  void ShowStar(engine::Image* star, bool active);

  engine::Ref<engine::Image> imgPanel;
  engine::Ref<engine::UiText> txtLevel;
  engine::Ref<engine::Image> imgStar1, imgStar2, imgStar3;
  engine::SpriteRef spritePanelLock, spritePanelUnlock, spritePanelSelected;
  engine::SpriteRef spriteStarActive, spriteStarDeactive;
  engine::Ref<SelectLevelUI> selectLevelUI;
  int indexLevel = 0;
  bool isLock = true;
};

}  // namespace nubo
