/*
 * Keeps collider settings and passes their changes on to the physics simulation. Enabling a
 * collider registers it and disabling removes it, while setters ignore equal values and otherwise
 * report through Reshape. Box and circle each turn their settings into an outline in LocalShape.
 * Colliders and a platform effector on the same object find each other in whichever order they are
 * enabled.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/physics/body_link.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// ---- Collider

void Collider::Describe(Fields& fields) {
  fields("offset", offset_);
  fields("trigger", trigger_);
  fields("friction", friction_);
  fields("bounciness", bounciness_);
  fields("usedByEffector", usedByEffector_);
}

void Collider::OnEnable() {
  // An effector that is already active is picked up here; one enabled later reaches this collider
  // through Attach.
  if (auto* effector = GetObject().Find<PlatformEffector>(); effector && effector->IsActive())
    effector_ = effector;
  GetEngine().Physics().AddCollider(*this);
}

void Collider::OnDisable() { GetEngine().Physics().RemoveCollider(*this); }
void Collider::OnDestroy() { GetEngine().Physics().ForgetCollider(*this); }

void Collider::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  Reshape();
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  Reshape();
}

// The flag is tested on each read, so the stored pointer can stay set while the effector is not in
// use.
PlatformEffector* Collider::Effector() const { return usedByEffector_ ? effector_ : nullptr; }

// The nearest object with an active body wins, starting with the collider's own. An inactive body
// is passed over and the search goes on above it.
Rigidbody* Collider::AttachedRigidbody() const {
  // From the hierarchy, so that it is right also before the simulation catches up.
  for (const Object* o = &GetObject(); o; o = o->Parent())
    if (auto* rb = o->Find<Rigidbody>(); rb && rb->IsActive()) return rb;
  return nullptr;
}

Object& Collider::BodyObject() const {
  Rigidbody* rb = AttachedRigidbody();
  return rb ? rb->GetObject() : GetObject();
}

Rect Collider::Bounds() const {
  // Applies pending moves and shape changes first, as the box is computed from the simulated
  // fixture.
  if (IsActive()) GetEngine().Physics().Sync();
  // Without a link there is no fixture to measure, so the result is an empty rectangle at the
  // object's position, leaving out the offset.
  if (!link_) {
    const Vec2 p = GetObject().Position();
    return {p.x, p.y, 0, 0};
  }
  b2AABB box;
  link_->fixture->GetShape()->ComputeAABB(&box, link_->fixture->GetBody()->GetTransform(), 0);
  // Corners (1, 2) and (4, 3) become position (1, 2) with size 3 by 1.
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
          box.upperBound.y - box.lowerBound.y};
}

void Collider::Reshape() {
  if (link_) GetEngine().Physics().ColliderChanged(*this);
}

// ---- BoxCollider

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size_);
  fields("edgeRadius", edgeRadius_);
}

void BoxCollider::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  Reshape();
}

void BoxCollider::SetEdgeRadius(float radius) {
  if (radius == edgeRadius_) return;
  edgeRadius_ = radius;
  Reshape();
}

// Size 2 by 1 with edge radius 0.25 gives half sizes 1.25 and 0.75. Signs are dropped, so a
// negative size gives the same box.
ColliderShape BoxCollider::LocalShape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = Offset();
  // A plain box as large as the rounded one: rounded corners would catch where boxes meet.
  shape.halfSize = {std::fabs(size_.x) * 0.5f + std::fabs(edgeRadius_),
                    std::fabs(size_.y) * 0.5f + std::fabs(edgeRadius_)};
  return shape;
}

// ---- CircleCollider

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius_);
}

void CircleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  Reshape();
}

ColliderShape CircleCollider::LocalShape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.center = Offset();
  shape.radius = std::fabs(radius_);
  return shape;
}

// ---- PlatformEffector

void PlatformEffector::Describe(Fields& fields) {
  fields("rotationalOffset", rotationalOffset_);
  fields("surfaceArc", surfaceArc_);
}

void PlatformEffector::OnEnable() { Attach(this); }
void PlatformEffector::OnDisable() { Attach(nullptr); }

// Enabling overwrites whatever effector the colliders had. Disabling clears just those that still
// point at this one, so another effector's hold is kept.
void PlatformEffector::Attach(PlatformEffector* effector) {
  for (const auto& c : GetObject().Components())
    if (auto* collider = dynamic_cast<Collider*>(c.get());
        collider && (effector || collider->effector_ == this))
      collider->effector_ = effector;
}

}  // namespace engine
