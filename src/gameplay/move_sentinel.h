#pragma once
/// A ground patrol between two points, turning at walls and ledges, with a pause at each turn.

#include "gameplay/move_sentinel_base.h"

namespace nubo {

/// Patrols sideways on the ground.
class MoveSentinel final : public MoveSentinelBase {
 public:
  /// A ledge ray reaches this far below the owner's feet.
  static constexpr float kLedgeReach = 0.1f;

  void Describe(engine::Fields& fields) override;

  bool IsEndWayTurning() const { return isEndWayTurning; }
  void SetIsEndWayTurning(bool on) { isEndWayTurning = on; }
  engine::LayerMask EndWayLayers() const;
  void SetEndWayLayers(std::vector<std::string> layers) { endWayLayers = std::move(layers); }

  MoveResult Moving() override;
  /// Whether `currentPos` lies within the solid arc of a one-way platform collider (true for others).
  static bool CheckColliderEffector(engine::Vec2 currentPos, const engine::Collider& collider);

 private:
  /// The sideways bound, and the owner's own x when there is no ground ahead.
  float GetBound(float maxMoveDistance, DirectionState direction) const override;

  bool isEndWayTurning = false;
  std::vector<std::string> endWayLayers{"Ground"};
};

}  // namespace nubo
