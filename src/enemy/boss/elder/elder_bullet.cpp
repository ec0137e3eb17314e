/*
 * Carries the elder's two projectiles from launch to burst. A gun first asks CheckCreate_Bullet,
 * which leaves the collider off, then calls the bullet's Init. That ends in Begin, where the
 * collider comes back on and `isEnable` opens the flight. While the flag is set, fixed steps hold
 * the horizontal speed, and contacts or the arena's edges lead to PlayEffect_Destroy, which clears
 * it and starts the routine that finally destroys the object.
 */
#include "enemy/boss/elder/elder_bullet.h"

#include <cmath>

#include "enemy/boss/elder/elder_nubo_control.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/i_ground.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

// Looked up on first use and then kept. The result is null when the object has no body, so callers
// test it.
engine::Rigidbody* ElderBullet::Rigi() const {
  if (!rigi) rigi = Find<engine::Rigidbody>();
  return rigi.Get();
}

engine::CircleCollider* ElderBullet::GetCircleCollider() const {
  if (!circleCollider) circleCollider = Find<engine::CircleCollider>();
  return circleCollider.Get();
}

bool ElderBullet::CheckCreate_Bullet(float x, float y) {
  engine::CircleCollider* collider = GetCircleCollider();
  if (!collider) return true;
  // The new bullet must not find itself.
  collider->SetEnabled(false);
  engine::Physics& physics = GetEngine().Physics();
  // The circle is placed where the bullet would start, because the copy has not been moved there
  // yet. A mirrored object has a negative x scale, hence the absolute value: radius 0.5 at scale
  // -2 tests 1 unit.
  const engine::Vec2 centre = engine::Vec2{x, y} + collider->Offset();
  const float radius = collider->Radius() * std::abs(GetObject().LocalScale().x);
  const engine::Collider* found = physics.OverlapCircle(centre, radius, physics.Mask(layerMask_Destroy));
  return !found || !IsGround(*found);
}

void ElderBullet::Begin(ElderNuboControl& boss, float speed, float left, float right) {
  elderNubo = &boss;
  velocity = speed;
  camLeft = left;
  camRight = right;
  isEnable = true;
  if (engine::Rigidbody* body = Rigi()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  // Undoes the switch-off in CheckCreate_Bullet; without it the bullet would meet neither hero nor
  // ground.
  if (engine::CircleCollider* collider = GetCircleCollider()) collider->SetEnabled(true);
  if (bulletRender) bulletRender->SetActive(true);
  if (effectDestroy) effectDestroy->GetObject().SetActive(false);
  const engine::Vec2 scale = GetObject().LocalScale();
  // The x scale is rebuilt from y, so the sign of the speed alone decides the facing: scale (2, 2)
  // with speed -5 gives (-2, 2).
  GetObject().SetLocalScale({speed < 0 ? -scale.y : scale.y, scale.y});
}

NuboControl* ElderBullet::HeroOf(const engine::Collision& hit) { return hit.other.Find<NuboControl>(); }

void ElderBullet::HitNubo(NuboControl& nubo) {
  nubo.OnEnemy_Attack(elderNubo.Get());
  PlayEffect_Destroy();
}

void ElderBullet::IgnoreFromNow(engine::Collider& other) {
  if (engine::CircleCollider* collider = GetCircleCollider())
    GetEngine().Physics().IgnoreCollision(*collider, other, true);
}

bool ElderBullet::OutsideEdges() const {
  const float x = Position().x;
  return x <= camLeft || x >= camRight;
}

void ElderBullet::PlayEffect_Destroy() {
  // Contacts and edge tests can ask again on later steps; the flag lets only the first request
  // start a burst.
  if (!isEnable) return;
  isEnable = false;
  Run(AnimationDestroy());
}

engine::Routine ElderBullet::AnimationDestroy() {
  if (engine::Rigidbody* body = Rigi()) {
    body->SetVelocity({0, 0});
    // Frozen as well as stopped, or gravity would pull the burst away from the point of impact.
    body->SetConstraints(engine::kFreezeAll);
  }
  if (engine::CircleCollider* collider = GetCircleCollider()) collider->SetEnabled(false);
  if (bulletRender) bulletRender->SetActive(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipDestroy, 1);
  if (engine::ParticleSystem* effect = effectDestroy.Get()) {
    effect->GetObject().SetActive(true);
    effect->Play();
    // The effect gets one frame before its first IsPlaying test. The loop tests the reference too,
    // since the effect may go during a wait.
    co_await engine::NextFrame();
    while (effectDestroy && effectDestroy->IsPlaying()) co_await engine::NextFrame();
  }
  Set_Destroy();
}

// The bomb

void GunBulletBomb::Init(ElderNuboControl& boss, float speed, float bounce, float left, float right,
                         float bot) {
  bounciness = bounce;
  camBot = bot;
  isCollisionBounciness = false;
  if (engine::Rigidbody* body = Rigi()) body->SetConstraints(0);
  Begin(boss, speed, left, right);
}

void GunBulletBomb::FixedUpdate() {
  if (!isEnable) return;
  // Only x is forced. The body's own vertical speed is kept, so gravity and the hop's impulse
  // still shape the arc.
  if (engine::Rigidbody* body = Rigi()) body->SetVelocity({velocity, body->Velocity().y});
}

void GunBulletBomb::Update() {
  if (isEnable && (Position().y <= camBot || OutsideEdges())) PlayEffect_Destroy();
}

// Contacts only raise a flag, so several ground contacts within one frame give a single hop. The
// fall speed is cleared before the impulse, which makes hops alike from whatever height: (5, -12)
// becomes (5, 0), then gets `bounciness`.
void GunBulletBomb::LateUpdate() {
  if (!isCollisionBounciness) return;
  isCollisionBounciness = false;
  if (engine::Rigidbody* body = Rigi()) {
    body->SetVelocity({body->Velocity().x, 0});
    body->AddImpulse({0, bounciness});
  }
}

void GunBulletBomb::OnCollisionEnter(const engine::Collision& hit) {
  if (IsGround(hit))
    isCollisionBounciness = true;
  else if (!HeroOf(hit))
    IgnoreFromNow(hit.collider);
}

// A wall is a ground contact with a purely horizontal normal: (1, 0) bursts the bomb, while a
// floor's (0, 1) or a slope's (0.7, 0.7) does not.
void GunBulletBomb::OnCollisionStay(const engine::Collision& hit) {
  if (!isEnable) return;
  if (NuboControl* nubo = HeroOf(hit)) {
    HitNubo(*nubo);
  } else if (IsGround(hit) && hit.normal.y == 0 && hit.normal.x != 0) {
    PlayEffect_Destroy();  // a wall, met from the side
  }
}

// The blade

void GunBulletKunai::Init(ElderNuboControl& boss, float speed, float spin, float left, float right) {
  angle = spin;
  if (engine::Rigidbody* body = Rigi())
    body->SetConstraints(engine::kFreezePositionY | engine::kFreezeRotation);
  Begin(boss, speed, left, right);
}

void GunBulletKunai::FixedUpdate() {
  if (!isEnable) return;
  // The body's rotation is frozen, so the spin is given to the rendered object alone: an `angle`
  // of 90 with a fixed step of 0.02 adds 1.8 degrees.
  if (engine::Object* render = BulletRender())
    render->SetLocalRotation(render->LocalRotation() + angle * GetEngine().GetTime().fixedDeltaTime);
  if (engine::Rigidbody* body = Rigi()) body->SetVelocity({velocity, body->Velocity().y});
}

void GunBulletKunai::Update() {
  if (isEnable && OutsideEdges()) PlayEffect_Destroy();
}

// Whatever is not the hero, ground included, is ignored from the first contact on.
void GunBulletKunai::OnCollisionEnter(const engine::Collision& hit) {
  if (!HeroOf(hit)) IgnoreFromNow(hit.collider);
}

void GunBulletKunai::OnCollisionStay(const engine::Collision& hit) {
  if (!isEnable) return;
  if (NuboControl* nubo = HeroOf(hit))
    HitNubo(*nubo);
  else if (IsGround(hit))
    PlayEffect_Destroy();
}

}  // namespace nubo
