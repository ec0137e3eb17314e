/*
 * Forwards the screen's buttons to the bound game control and does nothing for a control or
 * properties that are not there.
 */
#include "gameplay/game_play_ui.h"

#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"

namespace nubo {

void GamePlayUI::Bind(GameControl* control, GameProperties* properties) {
  gameControl = control;
  gameProperties = properties;
}

void GamePlayUI::GameControl_Replay() {
  // Resetting comes before the replay; GameControl_NextPlay leaves it out, so hero size and free
  // fire carry over.
  if (GameProperties* properties = BoundProperties()) properties->ResetData();
  if (GameControl* control = BoundControl()) control->Replay();
}

void GamePlayUI::GameControl_NextPlay() {
  if (GameControl* control = BoundControl()) control->Replay();
}

void GamePlayUI::GameControl_Rescue() {
  if (GameControl* control = BoundControl()) control->OnNubo_Rescue();
}

}  // namespace nubo
