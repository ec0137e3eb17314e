#pragma once
/// The snow ice: a living lump of ice, a plain walker that any stomp kills.

#include "enemy/patrol_creep.h"

namespace nubo {

/// Slides along its patrol and dies by falling away, slowly: its die animation (cracking and
/// slumping) plays at seven tenths of its speed, so the death outlasts the animation's own length.
class SnowIceControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 0.7f;

  SnowIceControl() : PatrolCreep({.speed = kDieSpeed}) {}
};

}  // namespace nubo
