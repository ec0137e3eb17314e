/*
 * Drives a fireball by setting its horizontal speed directly and leaving the vertical motion to
 * physics. Launch mirrors speed and acceleration together for a left-facing boss, so a ball keeps
 * gaining speed either way. Frames and physics steps feed the same roll, so an acceleration of 4
 * adds about 8 to the speed in one second.
 */
#include "enemy/boss/vocalno_golem/vocalno_golem_bullet.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_gun.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

engine::Rigidbody* VocalnoGolemBullet::Rigi() const {
  if (!rigi) rigi = Find<engine::Rigidbody>();
  return rigi.Get();
}

void VocalnoGolemBullet::OnLaunch(engine::Vec2 /*taget*/) {
  const BossGun* gun = Gun();
  const BossControl* boss = gun ? gun->Boss() : nullptr;
  if (boss && boss->Direction() == DirectionState::Left) {
    velocity = -velocity;
    velocityAcceleration = -velocityAcceleration;
  }
  bounciness = gun ? gun->Bounciness() : 0;
}

void VocalnoGolemBullet::Update_Move() { Roll(GetEngine().GetTime().deltaTime); }

void VocalnoGolemBullet::FixedUpdate() { Roll(GetEngine().GetTime().fixedDeltaTime); }

void VocalnoGolemBullet::Roll(float dt) {
  if (!IsEnable()) return;
  velocity += velocityAcceleration * dt;
  if (engine::Rigidbody* body = Rigi()) body->SetVelocity({velocity, body->Velocity().y});
  const float x = Position().x;
  if (x < rangeLeft || x > rangeRight) SetDestroy();
}

void VocalnoGolemBullet::OnCollision_Bounciness() {
  engine::Rigidbody* body = Rigi();
  if (!body) return;
  // Clearing the fall first makes the bounces equal: with mass 1 and bounciness 5 the ball leaves
  // at 5 whether it fell at 3 or at 12.
  body->SetVelocity({body->Velocity().x, 0});
  body->AddImpulse({0, bounciness});
}

}  // namespace nubo
