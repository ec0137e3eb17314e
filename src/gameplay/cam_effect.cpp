/*
 * Runs camera effects on a shared timer in the base class, with the motion left to the subclasses.
 * Play lets the effect record the camera's position and then sets the timer; Update counts it down
 * and calls OnUpdate while the effect lasts. Stop, called by the timer, by a caller or by the
 * effect itself, puts the camera back.
 */
#include "gameplay/cam_effect.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "gameplay/camera_follow.h"

namespace nubo {

void CamEffect::Play() {
  OnPlay();
  isPlay = true;
  playTime = kUntilStopped;
}

void CamEffect::Play(float seconds) {
  OnPlay();
  isPlay = true;
  playTime = seconds;
}

void CamEffect::Stop() {
  OnStop();
  isPlay = false;
}

void CamEffect::Update() {
  // A time that starts at zero or below is not counted down, so such an effect runs until Stop.
  if (isPlay && playTime > 0) {
    playTime -= GetEngine().GetTime().deltaTime;
    if (playTime <= 0) Stop();
  }
  if (isPlay) OnUpdate();
}

engine::Vec2 CamEffect::CameraPosition() const {
  const CameraFollow* camera = camFollow.Get();
  return camera ? camera->GetObject().Position() : engine::Vec2{};
}

void CamEffectDrop::OnPlay() {
  originalPos = CameraPosition();
  timeToDrop = dropTime;
}

void CamEffectDrop::OnUpdate() {
  CameraFollow* camera = CamFollow();
  if (!camera) return;
  const float dt = GetEngine().GetTime().deltaTime;
  const engine::Vec2 p = CameraPosition();
  // With the defaults the camera sinks for 0.5 s at 0.2 units per second, about 0.1 units, and
  // climbs back at the same speed.
  if (timeToDrop > 0) {
    timeToDrop -= dt;
    camera->SetPosition({p.x, p.y - velocity * dt});
    return;
  }
  camera->SetPosition(engine::MoveTowards(p, originalPos, velocity * dt));
  if (CameraPosition() == originalPos) Stop();
}

void CamEffectDrop::OnStop() {
  if (CameraFollow* camera = CamFollow()) camera->SetPosition(originalPos);
}

void CamEffectVibration::OnPlay() { originalPos = CameraPosition(); }

engine::Camera* CamEffectVibration::View() const {
  const CameraFollow* camera = CamFollow();
  return camera ? camera->Find<engine::Camera>() : nullptr;
}

void CamEffectVibration::OnUpdate() {
  CameraFollow* camera = CamFollow();
  if (!camera) return;
  // The camera holds still where it was; only the picture shakes, so that the cosmetic draws below
  // never reach what play reads of the camera (waking creeps, coins near the view, a boss's bounds).
  camera->SetPosition(originalPos);
  engine::Random& random = GetEngine().CosmeticRandom();
  engine::Vec2 offset;
  // Points outside the unit circle are drawn again, so the shake never reaches further than force:
  // (0.9, 0.9) has a squared length of 1.62 and is rejected.
  do {
    offset = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  } while (offset.LengthSquared() > 1);
  // Kept inside the room's limits, as the camera itself is.
  const engine::Vec2 at = camera->GetObject().Position();
  const engine::Vec2 shaken = at + offset * force;
  const engine::Vec2 held{std::clamp(shaken.x, camera->MinPosX(), camera->MaxPosX()),
                          std::clamp(shaken.y, camera->MinPosY(), camera->MaxPosY())};
  if (engine::Camera* view = View()) view->SetDrawOffset(held - at);
}

void CamEffectVibration::OnStop() {
  if (CameraFollow* camera = CamFollow()) camera->SetPosition(originalPos);
  if (engine::Camera* view = View()) view->SetDrawOffset({});
}

void CamEffectVibration::Settle() {
  if (!IsPlay()) return;
  if (engine::Camera* view = View()) view->SetDrawOffset({});
}

}  // namespace nubo
