/*
 * Moves two kinds of straight-flying bullets by setting their transform in each fixed step,
 * without a rigidbody. Init stores the shot's values and then calls Begin, which starts the
 * flight; touching ground while enabled starts the shared ending.
 */
#include "gameplay/hero/gun/bullet_kunai.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/i_ground.h"

namespace nubo {

void BulletKunai::Describe(engine::Fields& f) {
  HeroBullet::Describe(f);
  f("velocity", velocity);
}

engine::TrailRenderer* BulletKunai::Trail() const {
  return GetObject().FindInChildren<engine::TrailRenderer>(true);
}

void BulletKunai::Init(nubo::NuboControl* nubo, BulletPooling* pooling, float speed) {
  velocity = speed;
  Begin(nubo, pooling);
}

void BulletKunai::Prepare() {
  // Runs before the object is shown again; otherwise a reused trail could draw a streak from the
  // old place to the new one.
  if (engine::TrailRenderer* trail = Trail()) trail->Clear();
}

void BulletKunai::Freeze() {
  if (engine::TrailRenderer* trail = Trail()) trail->Clear();
}

// At velocity 8 and a step of 0.02 s this is 0.16 units along the bullet's own x axis.
void BulletKunai::Fly(float dt) { GetObject().Translate({velocity * dt, 0}); }

void BulletKunai::OnTriggerEnter(engine::Collider& other) {
  // Contacts that arrive after the ending has begun are ignored.
  if (IsEnable() && IsGround(other)) StartDestroyEffect();
}

void BulletWrench::Describe(engine::Fields& f) {
  HeroBullet::Describe(f);
  f("velocity", velocity);
}

void BulletWrench::OnCreate() { velocity = std::max(0.f, velocity); }

void BulletWrench::Init(nubo::NuboControl* nubo, BulletPooling* pooling, float speed, float spin) {
  velocity = speed;
  angleVelocity = spin;
  Begin(nubo, pooling);
}

void BulletWrench::Fly(float dt) {
  GetObject().SetLocalRotation(GetObject().LocalRotation() + angleVelocity * dt);
  // The move is made in world space, since a move along the spinning local axis would bend the
  // path. At 720 degrees per second, a 0.02 s step turns it by 14.4 degrees.
  GetObject().SetPosition(Position() + engine::Vec2{velocity * dt, 0});
}

void BulletWrench::OnTriggerEnter(engine::Collider& other) {
  if (IsEnable() && IsGround(other)) StartDestroyEffect();
}

}  // namespace nubo
