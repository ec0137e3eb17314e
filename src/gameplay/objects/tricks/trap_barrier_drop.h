#pragma once
/// A barrier that drops when the hero comes near.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/objects/traps/i_trap.h"
#include "gameplay/objects/tricks/troll_object.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace nubo {

/// Hangs still until the hero comes within `space` of it, then falls and stays where it lands; while
/// falling it hurts a hero under it. A rescue hangs it back up, armed.
class Trap_BarrierDrop final : public TrollObject, public ITrap {
 public:
  /// Units per second downward that start the fall.
  static constexpr float DROP_VELOCITY = 0.5f;

  void Describe(engine::Fields& fields) override;
  // From the first step of a contact with the hero to its last.
  void OnCollisionEnter(const engine::Collision& hit) override { OnTouch_Nubo(hit); }
  void OnCollisionStay(const engine::Collision& hit) override { OnTouch_Nubo(hit); }
  void OnRecuse_Nubo() override { Startup(); }
  int AttackDame() const override { return attackDame; }

  /// The collider's middle and size in the world.
  engine::Vec2 Position() const { return BoxCentre(GetObject(), Collider()); }
  engine::Vec2 Size() const { return BoxSize(GetObject(), Collider()); }
  bool IsEnable() const { return isEnable; }
  bool IsActive() const { return isActive; }

 protected:
  void Init_Troll() override;
  void OnUpdate() override;

 private:
  void OnTouch_Nubo(const engine::Collision& hit);
  void Startup();
  engine::Routine Drop();
  engine::BoxCollider* Collider() const;
  engine::Rigidbody* Body() const;

  engine::AudioClip clipDrop;
  int attackDame = 100;
  float space = 0;  // extra horizontal distance, world units
  bool isEnable = false;
  bool isActive = false;
  engine::Vec2 defaultPosition;
  engine::RoutineId dropping = 0;
  mutable engine::Ref<engine::BoxCollider> collider;
  mutable engine::Ref<engine::Rigidbody> body;
};

}  // namespace nubo
