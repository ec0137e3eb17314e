#pragma once
/// The building that ends a level.

#include "engine/core/object.h"

namespace nubo {

class NuboControl;

/// An end building: the walk from the level-end object heads for its gate, and it takes the hero in.
class MissionControl : public engine::Component {
 public:
  /// World units.
  virtual engine::Vec2 GatePosition() const = 0;
  /// The hero has reached the gate.
  virtual void OnGameVictory(NuboControl& nubo) = 0;
  /// The hero starts walking to the gate.
  virtual void OnVictoryEffect() = 0;
};

}  // namespace nubo
