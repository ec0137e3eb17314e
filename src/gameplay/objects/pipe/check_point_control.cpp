#include "gameplay/objects/pipe/check_point_control.h"

#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/check_point_manager.h"

namespace nubo {

void CheckPointControl::OnActive_CheckPoint() {
  CheckPointManager::OnActive_CheckPoint(this);
  isActive = true;
}

void CheckPointControl::CheckPoint_Action(NuboControl* nubo) {
  if (nubo) nubo->OnChange_Map(Position(), Map());
}

}  // namespace nubo
