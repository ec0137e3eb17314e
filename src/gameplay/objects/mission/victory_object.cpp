/*
 * Stores the room and end building that the flag later asks for during its ending.
 */
#include "gameplay/objects/mission/victory_object.h"

#include "gameplay/map_control.h"
#include "gameplay/objects/mission/mission_control.h"

namespace nubo {

void VictoryObject::Init(MapControl& room, MissionControl* building) {
  map = &room;
  mission = building;
}

}  // namespace nubo
