/*
 * Keeps the camera listed with the renderer while it is enabled, and converts between world units
 * and target pixels. The view is worked out on each call from the object's position, the half
 * height and the target's current size, so a resize shows at once. The height is fixed by
 * orthographicSize and the width follows the aspect.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"

namespace engine {

void Camera::OnEnable() {
  GetEngine().Renderer().AddCamera(*this);
  registered_ = true;
}

void Camera::OnDisable() {
  GetEngine().Renderer().RemoveCamera(*this);
  registered_ = false;
}

// Covers a camera destroyed while still registered, which would leave the renderer with a dangling
// reference.
Camera::~Camera() {
  if (registered_) GetEngine().Renderer().RemoveCamera(*this);
}

int Camera::PixelWidth() const { return GetEngine().Renderer().Width(); }
int Camera::PixelHeight() const { return GetEngine().Renderer().Height(); }

float Camera::Aspect() const {
  const int h = PixelHeight();
  return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.f;
}

Vec2 Camera::ViewSize() const {
  const float height = 2 * orthographicSize;
  return {height * Aspect(), height};
}

Rect Camera::ViewRect() const { return Rect::FromCenter(Position(), ViewSize()); }
Rect Camera::DrawnRect() const { return Rect::FromCenter(Position() + drawOffset, ViewSize()); }

float Camera::PixelsPerUnit() const {
  // A half height of 5 on a target 720 pixels high gives 720 / 10 = 72.
  return orthographicSize > 0 ? static_cast<float>(PixelHeight()) / (2 * orthographicSize) : 0.f;
}

// On a 1280x720 target at 72 pixels per unit, a point one unit right of and above the drawn centre
// lands at (712, 288).
Vec2 Camera::WorldToScreen(Vec2 world) const {
  const float ppu = PixelsPerUnit();
  const Vec2 d = world - (Position() + drawOffset);
  return {static_cast<float>(PixelWidth()) / 2 + d.x * ppu,
          static_cast<float>(PixelHeight()) / 2 - d.y * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  const float ppu = PixelsPerUnit();
  // With no scale to divide by, each pixel maps to the drawn centre.
  if (ppu <= 0) return Position() + drawOffset;
  const Vec2 d{pixel.x - static_cast<float>(PixelWidth()) / 2,
               static_cast<float>(PixelHeight()) / 2 - pixel.y};
  return Position() + drawOffset + d / ppu;
}

}  // namespace engine
