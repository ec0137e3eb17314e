#pragma once
/// The ladybug: a plain walker that any stomp kills.

#include "enemy/patrol_creep.h"

namespace nubo {

/// Patrols the ground and dies by falling away: its die animation at one and a half times its
/// speed, then a drop through the floor.
class LadybugControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;

  LadybugControl() : PatrolCreep({.speed = kDieSpeed}) {}
};

}  // namespace nubo
