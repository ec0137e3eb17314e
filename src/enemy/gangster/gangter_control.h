#pragma once
/// The gangster: a plain walker that any stomp kills.

#include "enemy/patrol_creep.h"

namespace nubo {

/// Swaggers along its patrol and dies by falling away: its die animation at one and a half times
/// its speed, then a drop through the floor.
class GangterControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;

  GangterControl() : PatrolCreep({.speed = kDieSpeed}) {}
};

}  // namespace nubo
