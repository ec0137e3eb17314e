#include "gameplay/cam_effect.h"

#include "engine/core/engine.h"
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

void CamEffectVibration::OnUpdate() {
  CameraFollow* camera = CamFollow();
  if (!camera) return;
  // A point inside the unit circle, from the cosmetic generator: a shake never changes play.
  engine::Random& random = GetEngine().CosmeticRandom();
  engine::Vec2 offset;
  do {
    offset = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  } while (offset.LengthSquared() > 1);
  camera->SetPosition(originalPos + offset * force);
}

void CamEffectVibration::OnStop() {
  if (CameraFollow* camera = CamFollow()) camera->SetPosition(originalPos);
}

}  // namespace nubo
