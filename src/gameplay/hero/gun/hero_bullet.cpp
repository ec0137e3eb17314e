/*
 * Carries the life of a hero's bullet that the concrete kinds share. Begin resets a new or reused
 * bullet and activates it, FixedUpdate calls the kind's Fly, and Update ends it once it leaves the
 * camera's view. A hit goes through StartDestroyEffect, which plays the effect before Set_Destroy;
 * leaving the view goes to Set_Destroy directly. From there the bullet returns to its pool or is
 * destroyed.
 */
#include "gameplay/hero/gun/hero_bullet.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/gun/bullet_pooling.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"
#include "gameplay/map_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void HeroBullet::Describe(engine::Fields& f) {
  f("bulletRender", bulletRender);
  f("effectDestroy", effectDestroy);
  f("clipDestroy", clipDestroy);
  f("layerMask_Destroy", layerMask_Destroy);
  f("dame", dame);
  f("outRangeCamera", outRangeCamera);
}

engine::Collider* HeroBullet::BulletCollider() const { return Find<engine::Collider>(); }

// Tells whether a bullet could appear at the given place without being inside solid ground; the
// object's own position is not used. Triggers and colliders that are not ground do not block it,
// nor does a bullet without a collider.
bool HeroBullet::CheckCreate_Bullet(engine::Vec2 position, float angle) const {
  const engine::Collider* collider = BulletCollider();
  if (!collider) return true;
  engine::Physics& physics = GetEngine().Physics();
  const engine::LayerMask mask = physics.Mask(layerMask_Destroy);
  const engine::ColliderShape shape = collider->LocalShape();
  const engine::Vec2 scale = GetObject().LocalScale();
  const engine::Vec2 center = position + shape.center;
  engine::Collider* found = nullptr;
  if (shape.kind == engine::ColliderShape::Kind::Circle) {
    found = physics.OverlapCircle(center, shape.radius * std::fabs(scale.y), mask);
  } else {
    // Both axes use the size of scale.y, as Begin does: half size (0.5, 0.25) at scale -2 gives a
    // 2 by 1 box.
    const engine::Vec2 size = shape.halfSize * 2 * std::fabs(scale.y);
    found = physics.OverlapBox(center, size, angle, mask);
  }
  if (!found || found->Trigger()) return true;
  return !IsGround(*found);
}

void HeroBullet::Begin(nubo::NuboControl* nubo, BulletPooling* pooling) {
  nuboControl = nubo;
  bulletPooling = pooling;
  const MapControl* map = nubo ? nubo->CurrentMap() : nullptr;
  cameraFollow = map ? map->Camera() : nullptr;
  // All four flags must be reset, because a pooled bullet comes back with those of its last
  // ending.
  isEnable = true;
  isDestroy = false;
  isAutoDestroy = false;
  isEnding = false;
  const engine::Vec2 scale = GetObject().LocalScale();
  // Drops any mirroring left on x, so the scale is positive and even.
  GetObject().SetLocalScale({std::fabs(scale.y), std::fabs(scale.y)});
  Prepare();
  if (engine::Collider* collider = BulletCollider()) collider->SetEnabled(true);
  if (bulletRender) bulletRender->SetActive(true);
  if (effectDestroy) effectDestroy->GetObject().SetActive(false);
  // Activation comes last, so the bullet is never shown with its old state.
  GetObject().SetActive(true);
}

engine::Rect HeroBullet::ViewRect(bool& hasCamera) const {
  const CameraFollow* follow = cameraFollow.Get();
  const engine::Camera* camera = follow ? follow->Find<engine::Camera>() : nullptr;
  hasCamera = camera != nullptr;
  return camera ? camera->ViewRect() : engine::Rect{};
}

void HeroBullet::Update() {
  if (isDestroy) return;
  bool hasCamera = false;
  const engine::Rect view = ViewRect(hasCamera);
  // Without the room's camera there is no view to leave: the bullet would fly for ever.
  if (!hasCamera) {
    Set_Destroy();
    return;
  }
  const engine::Vec2 p = Position();
  // There is no upper limit, so a bullet may rise out of view and fall back. With the view from x
  // 0 to 20 and a range of 2, it ends at -2 or 22.
  if (p.y <= view.y - outRangeCamera || p.x <= view.x - outRangeCamera || p.x >= view.XMax() + outRangeCamera)
    Set_Destroy();
}

void HeroBullet::FixedUpdate() {
  if (isEnable) Fly(GetEngine().GetTime().fixedDeltaTime);
}

void HeroBullet::OnAttackEnemy(EnemyControl* /*enemy*/) { StartDestroyEffect(); }

void HeroBullet::StartDestroyEffect() {
  // Several contacts may ask for the ending; the first one starts it.
  if (isEnding || isDestroy) return;
  isEnding = true;
  Run(DestroyEffect());
}

engine::Routine HeroBullet::DestroyEffect() {
  // Flight stops before Freeze, or the next Fly would set the body moving again.
  isEnable = false;
  Freeze();
  if (engine::Collider* collider = BulletCollider()) collider->SetEnabled(false);
  // Only the picture is hidden; the object stays active so that the effect can play.
  if (bulletRender) bulletRender->SetActive(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipDestroy, 1);
  if (effectDestroy) {
    effectDestroy->GetObject().SetActive(true);
    effectDestroy->Play();
  }
  while (effectDestroy && effectDestroy->IsPlaying()) co_await engine::NextFrame();
  Set_Destroy();
}

void HeroBullet::Set_Destroy() {
  // The end of the effect and leaving the view can both lead here. Without this check the bullet
  // could enter the pool twice and be handed out for two shots.
  if (isDestroy) return;
  isDestroy = true;
  isEnable = false;
  if (isAutoDestroy || !bulletPooling) {
    GetObject().Destroy();
    return;
  }
  bulletPooling->Pooling_Destroy(*this);
}

}  // namespace nubo
