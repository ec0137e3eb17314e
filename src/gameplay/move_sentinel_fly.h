#pragma once
/// An air patrol, sideways or up and down, between points, turning at walls, with a pause at each turn.

#include "gameplay/move_sentinel_base.h"

namespace nubo {

/// Patrols in the air. Its top and bottom points are kept relative to the owner's parent's y.
class MoveSentinelFly final : public MoveSentinelBase {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  FlyType GetFlyType() const { return flyType; }
  void SetFlyType(FlyType type) { flyType = type; }
  FlyState GetFlyState() const { return flyState; }
  void SetFlyState(FlyState state) { flyState = state; }
  bool BoundTop() const { return boundTop; }
  void SetBoundTop(bool on) { boundTop = on; }
  bool BoundBot() const { return boundBot; }
  void SetBoundBot(bool on) { boundBot = on; }
  /// World y.
  float PointTop() const { return pointTop + PositionOffsetY(); }
  void SetPointTop(float y) { pointTop = y - PositionOffsetY(); }
  float PointBot() const { return pointBot + PositionOffsetY(); }
  void SetPointBot(float y) { pointBot = y - PositionOffsetY(); }

  MoveResult Moving() override;

 private:
  MoveResult Update_MoveVertical(float time, FlyState state);
  float GetBound_Vertical(float maxMoveDistance, FlyState state) const;

  FlyType flyType = FlyType::Hozirontal;
  FlyState flyState = FlyState::Down;
  bool boundTop = true;
  float pointTop = 0;  // relative to the parent's y
  bool boundBot = true;
  float pointBot = 0;
};

}  // namespace nubo
