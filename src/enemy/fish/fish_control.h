#pragma once
/// The fish: a swimmer whose spiny fin hurts a hero who lands on it.

#include "enemy/stomp_proof_creep.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

/// Swims its patrol. Dying, it plays its die animation at one and a half times its speed, then
/// bobs up and sinks straight down through the floor, without drifting or spinning.
class FishControl final : public StompProofCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;
  static constexpr float kDieGravity = 2;
  static constexpr engine::Vec2 kDieToss{0, 25};  // newton seconds

  FishControl()
      : StompProofCreep({.speed = kDieSpeed,
                         .gravityScale = kDieGravity,
                         .velocity = std::nullopt,
                         .constraints = engine::kFreezePositionX | engine::kFreezeRotation,
                         .impulse = kDieToss}) {}
};

}  // namespace nubo
