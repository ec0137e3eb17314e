/*
 * Moves a bouncing bullet through its rigidbody: each fixed step restores the horizontal speed,
 * and gravity shapes the rest. A ground contact just sets a flag, which LateUpdate turns into one
 * hop, while a contact with a vertical wall starts the ending inherited from HeroBullet.
 */
#include "gameplay/hero/gun/bullet_heart.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/i_ground.h"
#include "gameplay/objects/item_super.h"

namespace nubo {

void BulletHeart::Describe(engine::Fields& f) {
  HeroBullet::Describe(f);
  f("velocity", velocity);
  f("bounciness", bounciness);
}

engine::Rigidbody* BulletHeart::Rigi() const { return Find<engine::Rigidbody>(); }

void BulletHeart::Init(nubo::NuboControl* nubo, BulletPooling* pooling, float speed, float bounce) {
  velocity = speed;
  bounciness = bounce;
  isCollisionBounciness = false;
  // A reused body still carries the motion and the full freeze of its last flight, so both are
  // cleared before Begin activates the object.
  if (engine::Rigidbody* body = Rigi()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    // Free again after the freeze of its last end; it never tumbles, so that its tilt stays as thrown.
    body->SetConstraints(engine::kFreezeRotation);
  }
  Begin(nubo, pooling);
}

void BulletHeart::Fly(float /*dt*/) {
  if (engine::Rigidbody* body = Rigi()) body->SetVelocity({velocity, body->Velocity().y});
}

void BulletHeart::Freeze() {
  if (engine::Rigidbody* body = Rigi()) body->SetConstraints(engine::kFreezeAll);
}

void BulletHeart::OnCollisionEnter(const engine::Collision& hit) {
  if (IsGround(hit)) isCollisionBounciness = true;
  // From the next contact on, the bullet passes through such an item.
  if (hit.collider.GetObject().Find<ItemSuper>() || hit.other.Find<ItemSuper>())
    if (engine::Collider* mine = BulletCollider()) GetEngine().Physics().IgnoreCollision(*mine, hit.collider);
}

void BulletHeart::OnCollisionStay(const engine::Collision& hit) {
  // A wall needs an exactly horizontal normal, so slopes do not end the bullet.
  if (IsGround(hit) && hit.normal.y == 0 && hit.normal.x != 0) StartDestroyEffect();
}

void BulletHeart::LateUpdate() {
  if (!isCollisionBounciness) return;
  isCollisionBounciness = false;
  if (engine::Rigidbody* body = Rigi()) {
    // The fall speed is cleared first, so a hop is equally strong after a high or a low drop.
    // Several contacts in one frame still give one hop.
    body->SetVelocity({body->Velocity().x, 0});
    body->AddImpulse({0, bounciness});
  }
}

void BulletBomb::OnCreate() {
  // Init later writes the shot's own values unclamped, so a negative speed can still send the bomb
  // left.
  velocity = std::max(0.f, velocity);
  bounciness = std::max(0.f, bounciness);
}

}  // namespace nubo
