/*
 * Ties an object to its room and finds the hero through it, giving null when a link is missing.
 */
#include "gameplay/tmp_object.h"

#include "gameplay/game_control.h"
#include "gameplay/map_control.h"

namespace nubo {

void TmpObject::Init(MapControl& room) {
  map = &room;
  Init_Child();
  // Set after Init_Child, so IsInit means the setup has run.
  isInit = true;
}

NuboControl* TmpObject::Nubo() const {
  const MapControl* room = map.Get();
  const GameControl* control = room ? room->GameControl() : nullptr;
  const GameProperties* properties = control ? control->GetGameProperties() : nullptr;
  return properties ? properties->Nubo() : nullptr;
}

}  // namespace nubo
