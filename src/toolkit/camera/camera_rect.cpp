#include "toolkit/camera/camera_rect.h"

#include "engine/core/engine.h"

namespace nubo {

using CameraRectSingleton = engine::Singleton<CameraRect>;

CameraRect* CameraRect::Instance() { return CameraRectSingleton::Get(); }

void CameraRect::OnCreate() { CameraRectSingleton::ClaimNewest(*this); }

// A room's camera comes back when the hero re-enters the room; culling must measure that view.
void CameraRect::OnEnable() { CameraRectSingleton::ClaimNewest(*this); }

// Only its own passing clears the instance: a replaced level's camera dies after the new one began.
void CameraRect::OnDestroy() { CameraRectSingleton::ReleaseIfSelf(*this); }

engine::Camera* CameraRect::Cam() const {
  if (!camLooked) {
    cam = Find<engine::Camera>();
    camLooked = cam.Get() != nullptr;
  }
  return cam.Get();
}

float CameraRect::OrthographicSize() const {
  const engine::Camera* c = Cam();
  return c ? c->OrthographicSize() : 0.f;
}

float CameraRect::Width() const {
  const engine::Camera* c = Cam();
  if (!c || c->PixelHeight() <= 0) return 0.f;
  const double pixelsPerUnit = static_cast<double>(c->PixelHeight()) / (2.0 * OrthographicSize());
  return static_cast<float>(static_cast<double>(c->PixelWidth()) / pixelsPerUnit);
}

}  // namespace nubo
