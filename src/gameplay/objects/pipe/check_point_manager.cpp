/*
 * Keeps the scene's one current checkpoint: activating a point replaces the one held, and a rescue
 * passes the hero on to it.
 */
#include "gameplay/objects/pipe/check_point_manager.h"

#include "engine/core/engine.h"
#include "gameplay/objects/pipe/check_point_control.h"

namespace nubo {

using Holder = engine::Singleton<CheckPointManager>;

void CheckPointManager::OnCreate() { Holder::ClaimFirst(*this); }

void CheckPointManager::OnDestroy() { Holder::ReleaseIfSelf(*this); }

CheckPointManager* CheckPointManager::Instance() { return Holder::Get(); }

bool CheckPointManager::EnableRescue() const { return checkPoint && checkPoint->IsActive(); }

void CheckPointManager::OnNubo_Rescue(NuboControl& nubo) {
  // Acts on whatever point is held without testing that it is active; EnableRescue answers that,
  // so ask it first.
  if (CheckPointControl* point = checkPoint.Get()) point->CheckPoint_Action(nubo);
}

void CheckPointManager::OnActive_CheckPoint(CheckPointControl& point) {
  if (CheckPointManager* holder = Instance()) holder->checkPoint = &point;
}

}  // namespace nubo
