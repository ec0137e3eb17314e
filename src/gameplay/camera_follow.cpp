/*
 * Keeps the room's camera inside limits computed from the tile rectangle and the view size. Init
 * sets the limits that later moves are clamped to, and Set_Follow supplies the hero. Update first
 * refits the limits if the view's width changed, then either moves toward a lock or follows the
 * hero. Both paths end in MoveTo, which also passes the sideways shift to the background.
 */
#include "gameplay/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "gameplay/bg_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

void CameraFollow::OnCreate() {
  lockPositionVelcity = std::max(lockPositionVelcity, 0.f);
  acc_VelocityY = std::min(acc_VelocityY, 0.f);
  time_VelocityY = std::max(time_VelocityY, 0.f);
}

CameraRect* CameraFollow::CamRect() const {
  // The flag remembers a failed search too, so an object without a CameraRect is not searched
  // again.
  if (!camRectLooked) {
    camRect = Find<CameraRect>();
    camRectLooked = true;
  }
  return camRect.Get();
}

void CameraFollow::Init(MapControl& map, BgControl* bg) {
  background = bg;
  room = &map;
  const CameraRect* view = CamRect();
  fittedWidth = view ? view->Width() : 0.f;
  // The limits are for the camera's centre: a room from x 0, 20 wide, seen through a view 16 wide
  // gives 8 to 12. A room narrower than the view gives a maximum equal to the minimum, which pins
  // the camera sideways and keeps std::clamp's bounds in order.
  const float half = fittedWidth * 0.5f;
  const TiledControl* tiled = map.Tiled();
  const engine::Rect r = tiled ? tiled->Rect() : engine::Rect{};
  minPosX = r.x + half;
  maxPosX = std::max(minPosX, r.x + r.w - half);
  minPosY = r.y + (view ? view->OrthographicSize() : 0.f);
  minPosY_FollowNubo = std::max(minPosY, minPosY + addHeight);
  maxPosY = std::max(minPosY, minPosY + addMaxHeight);
}

void CameraFollow::Refit() {
  MapControl* map = room.Get();
  if (!map) return;
  Init(*map, background.Get());
  SetPosition(GetObject().Position());
  if (auto* bg = background.Get()) bg->SortingLayer(*this);
}

void CameraFollow::Set_Follow(NuboControl& hero) {
  nubo = &hero;
  SetPosition_FollowNubo(hero.Position());
  if (auto* bg = background.Get()) bg->SortingLayer(*this);
}

void CameraFollow::Set_LockPosition(float positionX, float velocity) {
  lockPositionX = positionX;
  isLockPosition = true;
  lockPositionVelcity = velocity;
}

void CameraFollow::Set_LockPositionNow(float positionX, float velocity) {
  Set_LockPosition(positionX, velocity);
  SetPosition({positionX, minPosY_FollowNubo});
}

void CameraFollow::SetPosition(engine::Vec2 tagetPosition) {
  MoveTo({std::clamp(tagetPosition.x, minPosX, maxPosX), std::clamp(tagetPosition.y, minPosY, maxPosY)});
}

void CameraFollow::SetPosition_FollowNubo(engine::Vec2 tagetPosition) {
  MoveTo({std::clamp(tagetPosition.x, minPosX, maxPosX),
          std::clamp(tagetPosition.y, minPosY_FollowNubo, maxPosY)});
}

void CameraFollow::MoveTo(engine::Vec2 position) {
  // Read before the move, since the background needs the difference.
  const float oldX = GetObject().Position().x;
  GetObject().SetPosition(position);
  if (auto* bg = background.Get()) bg->UpdatePosition(*this, position.x - oldX);
}

void CameraFollow::Update() {
  // A resized window changes the view's width: the limits and the background follow it.
  if (const CameraRect* view = CamRect(); view && room && view->Width() != fittedWidth) Refit();
  const float dt = GetEngine().GetTime().deltaTime;
  const engine::Vec2 here = GetObject().Position();
  if (isLockPosition) {
    // SetPosition clamps each step, so a lock beyond the room's limits ends at the limit.
    SetPosition(engine::MoveTowards(here, {lockPositionX, minPosY_FollowNubo}, lockPositionVelcity * dt));
    return;
  }
  const NuboControl* hero = nubo.Get();
  // Without a living hero the camera stays put, apart from being pulled into the follow band.
  if (!hero || hero->IsDie()) {
    SetPosition_FollowNubo(here);
    return;
  }
  const engine::Vec2 h = hero->Position();
  const float target = std::clamp(h.y + followNuboHeight, minPosY_FollowNubo, maxPosY);
  const float c = here.y;
  // Fast while far, slowing as it nears; it rests a little short of the target, on its own side.
  velocityY = std::fabs(target - c) / time_VelocityY + time_VelocityY * (acc_VelocityY * 0.5f);
  // With the default settings the speed is distance / 0.5 - 0.25: 5.75 units per second at 3 units
  // away, and zero at 0.125, where the glide rests.
  float y = c;
  if (c < target)
    y = std::min(c + velocityY * dt, target);
  else if (c > target)
    y = std::max(target, c - velocityY * dt);
  SetPosition_FollowNubo({h.x, y});
}

}  // namespace nubo
