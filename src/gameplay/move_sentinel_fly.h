#pragma once
/// An air patrol, sideways or up and down, between points, turning at walls, with a pause at each turn.

#include "engine/physics/physics.h"
#include "gameplay/move.h"

namespace nubo {

/// Patrols in the air. Its points are kept relative to the owner's parent.
class MoveSentinelFly final : public Move {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  FlyType GetFlyType() const { return flyType; }
  void SetFlyType(FlyType type) { flyType = type; }
  FlyState GetFlyState() const { return flyState; }
  void SetFlyState(FlyState state) { flyState = state; }
  bool IsDelayTurning() const { return isDelayTurning; }
  void SetIsDelayTurning(bool on) { isDelayTurning = on; }
  float DelayTurningTime() const { return delayTurningTime; }
  void SetDelayTurningTime(float seconds) { delayTurningTime = seconds; }
  bool IsBound() const { return isBound; }
  void SetIsBound(bool on) { isBound = on; }
  bool BoundLeft() const { return boundLeft; }
  void SetBoundLeft(bool on) { boundLeft = on; }
  bool BoundRight() const { return boundRight; }
  void SetBoundRight(bool on) { boundRight = on; }
  bool BoundTop() const { return boundTop; }
  void SetBoundTop(bool on) { boundTop = on; }
  bool BoundBot() const { return boundBot; }
  void SetBoundBot(bool on) { boundBot = on; }
  /// World coordinates.
  float PointLeft() const { return pointLeft + PositionOffset().x; }
  void SetPointLeft(float x) { pointLeft = x - PositionOffset().x; }
  float PointRight() const { return pointRight + PositionOffset().x; }
  void SetPointRight(float x) { pointRight = x - PositionOffset().x; }
  float PointTop() const { return pointTop + PositionOffset().y; }
  void SetPointTop(float y) { pointTop = y - PositionOffset().y; }
  float PointBot() const { return pointBot + PositionOffset().y; }
  void SetPointBot(float y) { pointBot = y - PositionOffset().y; }
  bool IsCollisionTurning() const { return isCollisionTurning; }
  void SetIsCollisionTurning(bool on) { isCollisionTurning = on; }
  engine::LayerMask CollisionLayers() const;
  float TimeTurning() const { return timeTurning; }

  MoveResult Moving() override;

 private:
  MoveResult Update_MoveHozirontal(float time, DirectionState direction);
  MoveResult Update_MoveVertical(float time, FlyState state);
  float GetBound_Hozirontal(float maxMoveDistance, DirectionState direction) const;
  float GetBound_Vertical(float maxMoveDistance, FlyState state) const;
  bool TurnsAtOnce() const { return !isDelayTurning || delayTurningTime <= 0; }

  FlyType flyType = FlyType::Hozirontal;
  FlyState flyState = FlyState::Down;
  bool isDelayTurning = true;
  float delayTurningTime = 0.5f;  // seconds of the pause at a turn
  bool isBound = true;
  bool boundLeft = true;
  float pointLeft = 0;  // relative to the parent's x
  bool boundRight = true;
  float pointRight = 0;
  bool boundTop = true;
  float pointTop = 0;  // relative to the parent's y
  bool boundBot = true;
  float pointBot = 0;
  bool isCollisionTurning = false;
  std::vector<std::string> collisionLayers{"Ground"};
  float timeTurning = -1;  // seconds of the current pause left
};

}  // namespace nubo
