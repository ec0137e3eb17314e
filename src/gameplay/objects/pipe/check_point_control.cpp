/*
 * Registers a reached checkpoint with the scene's holder and later moves a rescued hero to it, as
 * a pipe trip begun and ended at once. Until Init has given it a room, it does not count as
 * active.
 */
#include "gameplay/objects/pipe/check_point_control.h"

#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/pipe/check_point_manager.h"

#include "gameplay/map_control.h"

namespace nubo {

void CheckPointControl::Init(MapControl& room) { map = &room; }

void CheckPointControl::CheckPoint_Action(NuboControl& nubo) {
  nubo.OnBegin_MovePipe();
  nubo.OnChange_Map(RescuePosition(), Map());
  nubo.OnEnd_MovePipe();
}

void CheckPointControl::OnActive_CheckPoint() {
  CheckPointManager::OnActive_CheckPoint(*this);
  isActive = true;
}

}  // namespace nubo
