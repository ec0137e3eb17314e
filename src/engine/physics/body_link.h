#pragma once
/// The simulation's records of bodies and colliders, shared by the physics sources only.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace engine {

class Rigidbody;
struct PhysicsBody;
struct PhysicsLink;

/// The bodies and colliders whose objects moved or changed layer since the simulation last looked,
/// each once. Only they are compared with their objects.
struct MovedQueue {
  std::vector<PhysicsBody*> bodies;
  std::vector<PhysicsLink*> links;
};

/// One simulated body: a Rigidbody's, or the static body of an object whose colliders have none.
struct PhysicsBody final : ObjectListener {
  void Moved(Object& /*object*/) override;
  MovedQueue* queue = nullptr;
  std::uint64_t serial = 0;  // order of creation
  bool queued = false;
  b2Body* body = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a static object body
  Object* object = nullptr;
  std::uint64_t version = 0;  // the object's transform version that the body agrees with
  std::vector<PhysicsLink*> links;
  b2Joint* rail = nullptr;  // holds a body frozen on one axis
  bool held = false;        // frozen on both axes, so simulated as kinematic
};

/// One collider in the simulation.
struct PhysicsLink final : ObjectListener {
  void Moved(Object& /*object*/) override;
  void LayerChanged(Object& /*object*/) override { Moved(GetObject()); }
  Object& GetObject() const { return collider->GetObject(); }
  MovedQueue* queue = nullptr;
  std::uint64_t serial = 0;  // order of creation
  bool queued = false;
  Collider* collider = nullptr;
  PhysicsBody* body = nullptr;
  b2Fixture* fixture = nullptr;
  std::uint64_t version = 0;  // the collider object's transform version when the shape was written
  int layer = 0;
  bool reshape = true;  // the outline changed since it was written
  bool moved = true;    // moved, made or changed since the last trigger pass
  // The shape as written, in body space.
  ColliderShape::Kind kind = ColliderShape::Kind::Box;
  Vec2 center;
  Vec2 halfSize;
  float angle = 0;  // radians
  float radius = 0;
};

inline void PhysicsBody::Moved(Object& /*object*/) {
  if (queued) return;
  queued = true;
  queue->bodies.push_back(this);
}

inline void PhysicsLink::Moved(Object& /*object*/) {
  if (queued) return;
  queued = true;
  queue->links.push_back(this);
}

}  // namespace engine
