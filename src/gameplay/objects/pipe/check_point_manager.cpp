#include "gameplay/objects/pipe/check_point_manager.h"

#include "engine/core/engine.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/check_point_control.h"

namespace nubo {

void CheckPointManager::OnCreate() { engine::Singleton<CheckPointManager>::ClaimFirst(*this); }

void CheckPointManager::OnDestroy() { engine::Singleton<CheckPointManager>::ReleaseIfSelf(*this); }

CheckPointManager* CheckPointManager::Instance() { return engine::Singleton<CheckPointManager>::Get(); }

void CheckPointManager::OnActive_CheckPoint(CheckPointControl* point) {
  if (CheckPointManager* holder = Instance()) holder->checkPoint = point;
}

bool CheckPointManager::EnableRescue() const { return checkPoint && checkPoint->IsActiveCheckPoint(); }

void CheckPointManager::OnNubo_Rescue(NuboControl* nubo) {
  if (CheckPointControl* point = checkPoint.Get()) point->CheckPoint_Action(nubo);
}

}  // namespace nubo
