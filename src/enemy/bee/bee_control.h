#pragma once
/// The bee: a plain patroller that any stomp kills.

#include "enemy/patrol_creep.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

/// Hums along its patrol and dies by dropping straight down: its die animation at two and a half
/// times the speed of its tracks, then a plunge through the floor without drifting or spinning.
class BeeControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 2.5f;

  BeeControl()
      : PatrolCreep({.speed = kDieSpeed,
                     .onTracks = true,
                     .constraints = engine::kFreezePositionX | engine::kFreezeRotation}) {}
};

}  // namespace nubo
