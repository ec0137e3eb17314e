#include "gameplay/objects/item_manager.h"

#include "gameplay/game_control.h"

namespace nubo {

void ItemManager::Startup(GameControl* control) {
  gameControl = control;
  isGamePlaying = true;
}

void ItemManager::ToDefault() { isGamePlaying = false; }

}  // namespace nubo
