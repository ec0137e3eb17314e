#pragma once
/// The hedgehog: a plain walker whose soft bristles give under a stomp.

#include "enemy/patrol_creep.h"

namespace nubo {

/// Trundles along its patrol and dies by falling away: its die animation at one and a half times
/// its speed, then a drop through the floor.
class HedgehogControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;

  HedgehogControl() : PatrolCreep({.speed = kDieSpeed}) {}
};

}  // namespace nubo
