/*
 * Drives a laser beam by a single length that is written to its sprite, its tip effect and its
 * collider together. A frame's step first counts down the firing delay, then casts a ray toward
 * the tip and moves the length, read back from the sprite, toward the free distance. The collider
 * part turns that length into a box and reports contacts to the hero as hits by the gun.
 */
#include "enemy/laze/laze_control.h"

#include <algorithm>

#include "enemy/laze/laze_gun_control.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/find_on_contact.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

// The beam

void LazeControl::Describe(engine::Fields& fields) {
  fields("lazeCollider", lazeCollider);
  fields("effectMissile", effectMissile);
  fields("layerBlock", layerBlock);
  fields("maxDistance", maxDistance);
  fields("velocity", velocity);
  fields("delayFire", delayFire);
}

engine::SpriteRenderer* LazeControl::LazeRender() const {
  if (!lazeRender) lazeRender = Find<engine::SpriteRenderer>();
  return lazeRender.Get();
}

void LazeControl::SetActive() {
  isActive = true;
  GetObject().SetActive(true);
  if (effectMissile) effectMissile->Play();
  SetSize(0);
  timeDelayFire = delayFire;
}

void LazeControl::SetDeactive() {
  isActive = false;
  GetObject().SetActive(false);
  SetSize(0);
}

float LazeControl::Size() const {
  const engine::SpriteRenderer* render = LazeRender();
  return render ? render->Size().y : 0.f;
}

void LazeControl::SetSize(float value) {
  // GetDistance aims at the tip, whose y is this value, so the floor keeps that direction from
  // shrinking to nothing.
  value = std::max(value, kMinSize);
  if (engine::SpriteRenderer* render = LazeRender()) {
    render->SetSize({render->Size().x, value});
  }
  if (effectMissile) {
    engine::Object& tip = effectMissile->GetObject();
    tip.SetLocalPosition({tip.LocalPosition().x, value});
  }
  if (lazeCollider) lazeCollider->SetSize(value);
}

float LazeControl::GetDistance() const {
  const engine::Vec2 origin = GetObject().Position();
  const engine::Vec2 toward = effectMissile ? effectMissile->GetObject().Position() - origin
                                            : GetObject().TransformPoint({0, 1}) - origin;
  engine::Physics& physics = GetEngine().Physics();
  const auto hit = physics.RayCast(origin, toward.Normalized(), maxDistance, physics.Mask(layerBlock), false);
  return hit ? hit->distance : maxDistance;
}

void LazeControl::Update_Fire() {
  if (!isActive) return;
  // The frame that uses up the delay still returns, so growth begins on the next one.
  if (timeDelayFire > 0) {
    timeDelayFire -= GetEngine().GetTime().deltaTime;
    return;
  }
  const float target = GetDistance();
  const float size = Size();
  // Growth is capped at the target: at velocity 12 and a 0.02 s frame the beam gains 0.24, so from
  // 3 with 3.1 free it stops at 3.1. Shrinking has no speed limit, so a blocker at 2 cuts it to 2
  // in the same frame.
  if (target > size)
    SetSize(std::min(size + velocity * GetEngine().GetTime().deltaTime, target));
  else if (target < size)
    SetSize(target);
}

// The beam's collider

void LazeCollider::Describe(engine::Fields& fields) { fields("lazeGun", lazeGun); }

engine::BoxCollider* LazeCollider::BoxCollider() const {
  if (!boxCollider) boxCollider = Find<engine::BoxCollider>();
  return boxCollider.Get();
}

void LazeCollider::SetSize(float value) {
  engine::BoxCollider* box = BoxCollider();
  if (!box) return;
  // A box is centred on its offset, so half the length keeps its near edge at the origin: a value
  // of 4 covers 0 to 4.
  box->SetOffset({box->Offset().x, value / 2});
  box->SetSize({box->Size().x, value});
}

void LazeCollider::OnContact(engine::Collider& other) {
  NuboControl* nubo = FindOnContact<NuboControl>(other);
  if (!nubo || nubo->IsDie() || nubo->IsMega()) return;
  nubo->OnEnemy_Attack(lazeGun.Get());
}

}  // namespace nubo
