/*
 * Keeps a body's settings in the component and, while body_ is set, passes changes on to the Box2D
 * body behind it. Gravity scale, drag and velocity go straight to Box2D, whereas type, mass and
 * constraints go through Physics::RigidbodyChanged. While body_ is null, setters only store their
 * value, and forces and torques add up in the pending fields.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "engine/physics/body_link.h"
#include "engine/physics/physics.h"

namespace engine {

void Rigidbody::Describe(Fields& fields) {
  fields("bodyType", type_);
  fields("mass", mass_);
  fields("gravityScale", gravityScale_);
  fields("linearDrag", linearDrag_);
  fields("angularDrag", angularDrag_);
  fields("freezePositionX", freezePositionX_);
  fields("freezePositionY", freezePositionY_);
  fields("freezeRotation", freezeRotation_);
}

void Rigidbody::OnEnable() { GetEngine().Physics().AddRigidbody(*this); }
void Rigidbody::OnDisable() { GetEngine().Physics().RemoveRigidbody(*this); }

void Rigidbody::SetType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (body_) GetEngine().Physics().RigidbodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
  // An unchanged mass returns early, which spares a live body the RigidbodyChanged call.
  if (mass == mass_) return;
  mass_ = mass;
  if (body_) GetEngine().Physics().RigidbodyChanged(*this);
}

void Rigidbody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->body->SetGravityScale(scale);
}

void Rigidbody::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  // A negative drag is stored as given but reaches Box2D as 0, so -2 reads back as -2 and damps
  // nothing.
  if (body_) body_->body->SetLinearDamping(std::max(0.f, drag));
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->body->SetAngularDamping(std::max(0.f, drag));
}

int Rigidbody::Constraints() const {
  // Packs the three flags into bits: X and rotation frozen give 1 | 4 = 5.
  return (freezePositionX_ ? kFreezePositionX : 0) | (freezePositionY_ ? kFreezePositionY : 0) |
         (freezeRotation_ ? kFreezeRotation : 0);
}

void Rigidbody::SetConstraints(int constraints) {
  if (constraints == Constraints()) return;
  freezePositionX_ = (constraints & kFreezePositionX) != 0;
  freezePositionY_ = (constraints & kFreezePositionY) != 0;
  freezeRotation_ = (constraints & kFreezeRotation) != 0;
  if (body_) GetEngine().Physics().RigidbodyChanged(*this);
}

Vec2 Rigidbody::Velocity() const {
  if (!body_) return velocity_;
  // Forces and contacts alter a live body's speed, so Box2D has the current value and velocity_
  // may be stale.
  const b2Vec2 v = body_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  // A held body gets no velocity; the value stays in velocity_ alone.
  if (body_ && !body_->held) body_->body->SetLinearVelocity(b2Vec2{velocity.x, velocity.y});
}

float Rigidbody::AngularVelocity() const {
  return body_ ? body_->body->GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // Box2D turns in radians: 180 degrees per second goes in as about 3.14.
  if (body_ && !body_->held) body_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody::AddForce(Vec2 force) {
  if (!body_) {
    pendingForce_ += force;
  } else if (!body_->held) {
    // The true wakes a sleeping body, which would otherwise ignore the force.
    body_->body->ApplyForceToCenter(b2Vec2{force.x, force.y}, true);
  }
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  if (!body_) {
    // Without a body the impulse becomes speed at once: 6 on a mass of 2 adds 3. The mass test
    // prevents division by zero.
    if (type_ == BodyType::Dynamic && mass_ > 0) velocity_ += impulse / mass_;
  } else if (!body_->held) {
    body_->body->ApplyLinearImpulseToCenter(b2Vec2{impulse.x, impulse.y}, true);
  }
}

void Rigidbody::AddTorque(float torque) {
  if (!body_) {
    pendingTorque_ += torque;
  } else if (!body_->held) {
    body_->body->ApplyTorque(torque, true);
  }
}

void Rigidbody::AddAngularImpulse(float impulse) {
  if (body_ && !body_->held) body_->body->ApplyAngularImpulse(impulse, true);
}

}  // namespace engine
