#pragma once
/// A lava ball that shoots across the whole room when the hero comes near.

#include <array>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/objects/traps/i_trap.h"
#include "gameplay/objects/tricks/troll_object.h"

namespace engine {
class CircleCollider;
}

namespace nubo {

/// Which way a trick lava ball travels: up from below the room, or down from above it.
enum class LavaType : int { Fly = 0, Drop = 1 };
inline std::span<const char* const> EnumNames(LavaType) {
  static constexpr std::array<const char*, 2> kNames{"Fly", "Drop"};
  return kNames;
}

/// Waits out of sight below (or above) the room; when the hero comes within `space` of its column it
/// crosses the whole room once, hurting the hero it touches. A rescue arms it again.
class Trap_LavaBall final : public TrollObject, public ITrap {
 public:
  /// How far past the room's edges the ball waits and ends, world units.
  static constexpr float EDGE_MARGIN = 1;

  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnRecuse_Nubo() override { Startup(); }
  int AttackDame() const override { return attackDame; }

  /// The ball's height above the trick object.
  float LavaPosY() const;
  void SetLavaPosY(float value);
  bool IsEnable() const { return isEnable; }
  bool IsActive() const { return isActive; }

 protected:
  void Init_Troll() override;
  void OnUpdate() override;

 private:
  void Startup();
  void SetShown(bool on);
  engine::Routine Fire();
  engine::CircleCollider* Collider() const;

  engine::Ref<engine::Object> tfLava;
  engine::AudioClip clipFire;
  LavaType type = LavaType::Fly;
  float velocity = 8;  // units per second
  int attackDame = 100;
  float space = 0.5f;  // extra horizontal distance, world units
  bool isEnable = false;
  bool isActive = false;
  // The ball's lowest and highest heights above the trick object: a unit outside the room.
  float minLavaPosY = 0;
  float maxLavaPosY = 0;
  engine::RoutineId firing = 0;
  mutable engine::Ref<engine::CircleCollider> collider;
};

}  // namespace nubo
