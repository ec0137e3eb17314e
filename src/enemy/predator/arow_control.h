#pragma once
/// The predator's arrow.

#include "enemy/kill_bounds.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "gameplay/move.h"

namespace engine {
class Rigidbody;
}

namespace nubo {

class MapControl;
class PredatorControl;

/// Flies under gravity, nose along its path, and hurts the hero on every physics step it touches
/// him while it flies; in the ground it sticks for `delayDestroy` seconds. Past the room's bounds
/// it goes at once. It goes on by these rules when its predator is gone.
class ArowControl final : public engine::Component {
 public:
  /// Frames an arrow flies on into the ground before it holds still.
  static constexpr int kSinkFrames = 5;

  void Describe(engine::Fields& fields) override {
    fields("velocity", velocity);
    fields("delayDestroy", delayDestroy);
  }
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override { OnTrigger(other); }
  void OnTriggerStay(engine::Collider& other) override { OnTrigger(other); }

  /// Launches it from where it is, along the facing, in `map`'s bounds.
  void Init(MapControl* map, PredatorControl* predator, DirectionState direction);

  engine::Rigidbody* Rigi() const;
  bool IsActive() const { return isActive; }
  const KillBounds& Bounds() const { return bounds; }

 private:
  void OnTrigger(engine::Collider& other);
  engine::Routine IE_Destroy();

  float velocity = 7;      // units per second at launch
  float delayDestroy = 2;  // seconds stuck in the ground
  mutable engine::Ref<engine::Rigidbody> rigi;
  engine::Ref<PredatorControl> predatorControl;
  engine::Vec2 oldPosition;
  bool isActive = false;
  KillBounds bounds;
};

}  // namespace nubo
