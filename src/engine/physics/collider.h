#pragma once
/// Colliders: the shapes that objects collide and overlap with, and what a contact reports.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Rigidbody;
class PlatformEffector;
struct PhysicsLink;

/// A collider's outline in its object's own units, before the object's transform applies.
struct ColliderShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center;       // the offset
  Vec2 halfSize;     // a box's half width and height, edge radius included
  float radius = 0;  // a circle's radius
};

/// A shape on an object. With a Rigidbody on the object or an ancestor it moves with that body;
/// without one it is static where its object is. A trigger only overlaps, it never pushes.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool Trigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  float Friction() const { return friction_; }
  void SetFriction(float friction) { friction_ = friction; }
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness) { bounciness_ = bounciness; }
  /// Whether a PlatformEffector on this object decides this collider's contacts.
  bool UsedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool used) { usedByEffector_ = used; }
  /// The active PlatformEffector that decides this collider's contacts, or null.
  PlatformEffector* Effector() const;

  /// The rigidbody that carries this collider (or will, once simulated), or null when it is static.
  Rigidbody* AttachedRigidbody() const;
  /// The object that receives this collider's callbacks besides its own: the rigidbody's, else its own.
  Object& BodyObject() const;
  /// World-space bounds, from the simulation when it has the collider, else zero-sized at the object.
  Rect Bounds() const;

  virtual ColliderShape LocalShape() const = 0;

 protected:
  /// The outline changed; the simulation rewrites the shape before its next step or query.
  void Reshape();

 private:
  friend class Physics;
  friend class PlatformEffector;
  Vec2 offset_{};
  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  bool usedByEffector_ = false;
  PlatformEffector* effector_ = nullptr;  // set while an effector on this object is active
  PhysicsLink* link_ = nullptr;           // the simulation's record while the collider is in it
  std::uint64_t id_ = 0;                  // creation order in the simulation; orders callbacks
};

/// An upright box, in the object's units; the edge radius grows it on every side.
class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  float EdgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);
  ColliderShape LocalShape() const override;

 private:
  Vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

/// A circle, in the object's units; it scales by the larger of the object's two scales.
class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  ColliderShape LocalShape() const override;

 private:
  float radius_ = 0.5f;
};

/// Makes the colliders on its object that are used by an effector one-way: solid only for what comes
/// from the side the surface faces (up, turned by the rotational offset) and is not moving away.
/// Turned by 180 degrees it is a hidden box, solid only for what rises into it from below.
class PlatformEffector final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Degrees counter-clockwise from up, on top of the object's rotation.
  float RotationalOffset() const { return rotationalOffset_; }
  void SetRotationalOffset(float degrees) { rotationalOffset_ = degrees; }
  /// Degrees of contact normals around the surface direction that count as solid.
  float SurfaceArc() const { return surfaceArc_; }
  void SetSurfaceArc(float degrees) { surfaceArc_ = degrees; }

 private:
  void Attach(PlatformEffector* effector);
  float rotationalOffset_ = 0;
  float surfaceArc_ = 180;
};

/// A contact between two solid colliders, as one side sees it.
struct Collision {
  Object& other;             // the other side's rigidbody object, else its collider's object
  Collider& collider;        // the other side's collider
  Collider& otherCollider;   // this side's collider
  Vec2 normal;               // unit, pointing from the other side toward this one
  Vec2 point;                // the first contact point, in world units
  std::vector<Vec2> points;  // every contact point
  Vec2 relativeVelocity;     // the other side's velocity minus this side's, units per second
};

}  // namespace engine
