/*
 * Turns one slot of the chosen map into a level button. Set_LevelData fixes the catalogue index,
 * the lock and the look together; a later tap on an unlocked button goes to the screen stored
 * there, which reads the index back.
 */
#include "ui/selectlevel/level_item.h"

#include <string>

#include "ui/selectlevel/select_level_ui.h"

namespace nubo {

void LevelItem::Set_LevelData(SelectLevelUI& screen, MapData& map, int index) {
  selectLevelUI = &screen;
  // With a map starting at 20, slot 3 is level 23 and reads "24"; progress of 23 makes it the
  // furthest, 22 locks it.
  indexLevel = index + map.MinIndex();
  isLock = indexLevel > GameData::LevelCurrent();
  engine::Image* stars[] = {imgStar1.Get(), imgStar2.Get(), imgStar3.Get()};
  if (isLock) {
    if (imgPanel) imgPanel->SetSprite(spritePanelLock.Get());
    if (txtLevel) txtLevel->GetObject().SetActive(false);
    for (engine::Image* star : stars)
      if (star) star->GetObject().SetActive(false);
    return;
  }
  const bool furthest = indexLevel == GameData::LevelCurrent();
  if (imgPanel) imgPanel->SetSprite(furthest ? spritePanelSelected.Get() : spritePanelUnlock.Get());
  if (txtLevel) {
    txtLevel->GetObject().SetActive(true);
    txtLevel->SetText(std::to_string(indexLevel + 1));
  }
  const LevelData* level = map.Item(index);
  const int star = level ? level->Star() : -1;
  // Two stars light k = 0 and 1; a missing record counts as -1 and lights none.
  for (int k = 0; k < 3; ++k) ShowStar(stars[k], star >= k + 1);
}

void LevelItem::ShowStar(engine::Image* star, bool active) {
  if (!star) return;
  // The same button may have shown a locked level before, which hid its stars.
  star->GetObject().SetActive(true);
  star->SetSprite(active ? spriteStarActive.Get() : spriteStarDeactive.Get());
}

void LevelItem::OnClick_Level() {
  if (isLock || !selectLevelUI) return;
  selectLevelUI->OnClick_Level(*this);
}

}  // namespace nubo
