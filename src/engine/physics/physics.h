#pragma once
/// The 2D physics world: bodies, colliders, layers, contacts and queries.
///
/// Each frame's step: objects moved by code are teleported, the world steps once, bodies write their
/// positions back to their objects, triggers are found, and then the collision and trigger callbacks run
/// (exits, then enters, then stays; collisions before triggers; pairs in order of collider creation).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class Collider;
class Rigidbody;
class PlatformEffector;

/// A bit for each layer index.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
/// Layer indices run from 0 to kMaxLayers - 1.
constexpr int kMaxLayers = 32;

/// What a ray met first.
struct RayHit {
  Collider* collider = nullptr;  // for use within the call; keep a Ref<Collider> beyond it
  Vec2 point;
  Vec2 normal;         // the surface's, pointing back toward the ray
  float distance = 0;  // 0 when the ray starts inside the collider
  bool trigger = false;
  bool effector = false;  // the collider is decided by a one-way PlatformEffector
};

/// The world: steps once a frame, keeps bodies in step with their objects, and answers queries.
class Physics : public System {
 public:
  Physics(Engine& engine, const EngineConfig& config);
  ~Physics() override;

  // Layers, named in assets/physics.yaml; without that file there is only "Default", touching itself.
  /// The index of a named layer, or -1 when there is no such layer.
  int LayerIndex(const std::string& name) const;
  /// The name of a layer index; empty when unnamed.
  const std::string& LayerName(int index) const;
  /// The mask of the named layers; an unknown name is logged as an error and left out.
  LayerMask Mask(std::initializer_list<std::string_view> names) const;
  LayerMask Mask(const std::vector<std::string>& names) const;
  bool LayersCollide(int a, int b) const;

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  /// The nearest collider on the ray within `distance`, on a layer of `mask`.
  std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers,
                                bool hitTriggers = true);
  /// The earliest-made collider overlapping the circle, or null.
  Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
  /// The earliest-made collider overlapping the box turned by `degrees`, or null.
  Collider* OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask = kAllLayers);
  /// Every collider overlapping, in order of creation.
  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = kAllLayers);
  std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask = kAllLayers);

  /// Stops (or restarts) contacts and trigger callbacks between two colliders, until one is destroyed.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool IsIgnoring(const Collider& a, const Collider& b) const;

  /// Brings the world up to date with the objects: new bodies and colliders, teleports, resizes.
  /// Queries and the step do it themselves.
  void Sync();

  void PhysicsStep() override;

  // Used by the components.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ForgetCollider(Collider& collider);
  void AddRigidbody(Rigidbody& body);
  void RemoveRigidbody(Rigidbody& body);
  void RigidbodyChanged(Rigidbody& body);
  void ColliderChanged(Collider& collider);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
