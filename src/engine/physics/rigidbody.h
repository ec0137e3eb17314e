#pragma once
/// Rigid bodies: what moves the colliders on an object and its children.

#include <array>
#include <span>

#include "engine/core/object.h"

namespace engine {

struct PhysicsBody;

/// How a body moves: by forces and contacts, by its velocity only, or not at all.
enum class BodyType { Dynamic, Kinematic, Static };
inline std::span<const char* const> EnumNames(BodyType) {
  static constexpr std::array<const char*, 3> kNames{"Dynamic", "Kinematic", "Static"};
  return kNames;
}

/// What a body may not do. Frozen on both axes the body is held still (it turns kinematic); frozen on
/// one it slides along the other on a rail, without turning.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeRotation = 4,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// Simulates its object. Everything can be read and set before the object is first active: the values
/// wait and apply when the body enters the simulation.
class Rigidbody final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  /// Kilograms; the colliders spread it by their areas.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Per second; slows the body in proportion to its speed.
  float LinearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  /// RigidbodyConstraints flags.
  int Constraints() const;
  void SetConstraints(int constraints);

  /// Units per second.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  /// A force for the next step (newtons).
  void AddForce(Vec2 force);
  /// A change of momentum now (newton seconds).
  void AddImpulse(Vec2 impulse);
  /// A torque for the next step (newton metres).
  void AddTorque(float torque);
  /// A change of angular momentum now.
  void AddAngularImpulse(float impulse);

 private:
  friend class Physics;
  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezePositionX_ = false;
  bool freezePositionY_ = false;
  bool freezeRotation_ = false;
  // Held while the body is not simulated, handed over when it is.
  Vec2 velocity_{};
  float angularVelocity_ = 0;  // degrees per second
  Vec2 pendingForce_{};
  float pendingTorque_ = 0;
  PhysicsBody* body_ = nullptr;
};

}  // namespace engine
