#include "gameplay/objects/coin_manager.h"

#include "gameplay/game_control.h"

namespace nubo {

void CoinManager::Startup(GameControl* control) {
  gameControl = control;
  isGamePlaying = true;
}

void CoinManager::ToDefault() { isGamePlaying = false; }

}  // namespace nubo
