#pragma once
/// What the two patrol movers share: their patrol points, the turn pause and the sideways step.

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "gameplay/move.h"

namespace nubo {

/// A patrol between points that turns at walls, with a pause at each turn. The points are kept
/// relative to the owner's parent, so that they travel with a moving parent.
class MoveSentinelBase : public Move {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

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
  /// World x.
  float PointLeft() const { return pointLeft + PositionOffsetX(); }
  void SetPointLeft(float x) { pointLeft = x - PositionOffsetX(); }
  float PointRight() const { return pointRight + PositionOffsetX(); }
  void SetPointRight(float x) { pointRight = x - PositionOffsetX(); }
  bool IsCollisionTurning() const { return isCollisionTurning; }
  void SetIsCollisionTurning(bool on) { isCollisionTurning = on; }
  engine::LayerMask CollisionLayers() const;
  void SetCollisionLayers(std::vector<std::string> layers) { collisionLayers = std::move(layers); }
  float TimeTurning() const { return timeTurning; }
  void SetTimeTurning(float seconds) { timeTurning = seconds; }
  float PositionOffsetX() const { return PositionOffset().x; }
  float PositionOffsetY() const { return PositionOffset().y; }

 protected:
  /// Counts a running turn pause down by this step's time. True when the owner stands still this
  /// step, with `turnNow` set in the step that passes the pause's middle; otherwise `time` is what
  /// this step has to move (all of the frame, or what was left of an ending pause).
  bool Update_Turning(float& time, bool& turnNow);
  /// The sideways step toward the bound that `GetBound` gives.
  MoveResult Update_MoveHozirontal(float time, DirectionState direction);
  /// The patrol point ahead, or the wall ahead when it is nearer.
  virtual float GetBound(float maxMoveDistance, DirectionState direction) const;
  /// Holds `step` so that the centre stays short of `bound`; true when the front edge reaches it.
  static bool StepToBound(float& step, float at, float halfSize, float bound, bool forward);
  /// The front edge reached its bound: true when the owner turns at once (no pause, or one of no
  /// length, which would otherwise stick it there); else the pause begins.
  bool ReachBound();

  bool isDelayTurning = true;
  float delayTurningTime = 0.5f;  // seconds of the pause at a turn
  bool isBound = true;
  bool boundLeft = true;
  float pointLeft = 0;  // relative to the parent's x
  bool boundRight = true;
  float pointRight = 0;
  bool isCollisionTurning = false;
  std::vector<std::string> collisionLayers{"Ground"};
  float timeTurning = -1;  // seconds of the current pause left
};

}  // namespace nubo
