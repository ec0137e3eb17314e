#include "gameplay/tiled_control.h"

#include "gameplay/camera_follow.h"
#include "gameplay/map_control.h"
#include "toolkit/camera/camera_rect.h"

namespace nubo {

float TiledControl::CamWidthDiv() const {
  const CameraFollow* follow = camera.Get();
  const CameraRect* view = follow ? follow->CamRect() : nullptr;
  return view ? view->Width() * 0.5f : 0.f;
}

void TiledControl::Init(MapControl& map) {
  camera = map.Camera();
  camWidthDiv = CamWidthDiv();
  for (const auto& item : items)
    if (item) item->Init(*this, camera.Get(), camWidthDiv);
}

void TiledControl::LateUpdate() {
  if (!camera) return;
  const float half = CamWidthDiv();
  if (half == camWidthDiv) return;
  camWidthDiv = half;
  for (const auto& item : items)
    if (item) item->SetCamWidthDiv(half);
}

}  // namespace nubo
