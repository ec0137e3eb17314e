/*
 * Runs a turret's shot cycle on top of the creep's own update: a wait before the first shot, then
 * a fire animation followed by a cooldown. The update only starts the animation. The skeleton's
 * event listener, set up in Start, calls the subclass's Firing at the named moment, and that can
 * use MakeBullet for the projectile.
 */
#include "enemy/turret_control.h"

#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "gameplay/camera_follow.h"
#include "gameplay/map_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void TurretControl::Describe(engine::Fields& fields) {
  CreepControl::Describe(fields);
  fields("bulletTemplate", bulletTemplate);
  fields("skeAnim", skeAnim);
  fields("animIdle", animIdle);
  fields("animFire", animFire);
  fields("clipFire", clipFire);
  fields("animEventFire", animEventFire);
  fields("delayActive", delayActive);
  fields("delayFire", delayFire);
  fields("bulletDistance", bulletDistance);
}

void TurretControl::Start() {
  timeDelayActive = delayActive;
  timeDelayfire = 0;
  // The orientation is applied before the skeleton check, so a turret without a skeleton still
  // gets it.
  ApplyStartDirect();
  engine::Skeleton* skeleton = skeAnim.Get();
  if (!skeleton) return;
  skeleton->OnEvent(*this, [this](const engine::SkeletonEvent& event) {
    if (event.name == animEventFire && !IsDie()) Firing();
  });
  if (!IsDie()) skeleton->SetAnimation(0, animIdle, true);
}

void TurretControl::Update() {
  CreepControl::Update();
  Update_Fire();
}

void TurretControl::Update_Fire() {
  if (IsDie() || !IsActive()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  if (timeDelayActive > 0) {
    timeDelayActive -= dt;
    return;
  }
  // The frame that uses up a delay still returns, so firing is first asked about on the next
  // active frame. The cooldown runs from the start of the animation, not from the bullet leaving.
  if (timeDelayfire > 0) {
    timeDelayfire -= dt;
    return;
  }
  if (!CanFire()) return;
  SetAnim_Fire();
  timeDelayfire = delayFire;
}

void TurretControl::SetAnim_Fire() {
  engine::Skeleton* skeleton = skeAnim.Get();
  if (IsDie() || !skeleton) return;
  skeleton->SetAnimation(0, animFire, false);
  skeleton->QueueAnimation(0, animIdle, true);
}

bool TurretControl::CheckFire(engine::Vec2 muzzle, int side) const {
  const CameraFollow* camera = Map() ? Map()->Camera() : nullptr;
  if (!camera) return false;
  const engine::Vec2 centre = camera->GetObject().Position();
  // With a bullet distance of 8 the range is 13, or 6.5 when a sideways shot flies away from the
  // camera.
  float range = bulletDistance + kRangeMargin;
  if ((side > 0 && muzzle.x > centre.x) || (side < 0 && muzzle.x < centre.x)) range /= 2;
  return engine::Vec2::Distance(muzzle, centre) <= range;
}

engine::Object* TurretControl::MakeBullet(engine::Vec2 at) const {
  engine::Object* bullet = GetEngine().Assets().Prefabs().Instantiate(bulletTemplate, GetObject().Parent());
  if (!bullet) return nullptr;
  bullet->SetPosition(at);
  bullet->SetLocalRotation(0);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipFire, 1);
  return bullet;
}

}  // namespace nubo
