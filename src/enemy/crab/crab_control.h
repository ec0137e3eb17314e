#pragma once
/// The crab: a walker whose spiked shell hurts a hero who lands on it.

#include "enemy/stomp_proof_creep.h"

namespace nubo {

/// Sidles along its patrol. Dying, it plays its die animation at one and a half times its speed,
/// then is tossed up and tumbles through the floor under light gravity.
class CrabControl final : public StompProofCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;
  static constexpr float kDieGravity = 2;
  static constexpr engine::Vec2 kDieToss{0, 25};  // newton seconds

  CrabControl()
      : StompProofCreep({.speed = kDieSpeed,
                         .gravityScale = kDieGravity,
                         .velocity = std::nullopt,
                         .impulse = kDieToss}) {}
};

}  // namespace nubo
