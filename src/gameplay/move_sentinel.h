#pragma once
/// A ground patrol between two points, turning at walls and ledges, with a pause at each turn.

#include "engine/physics/physics.h"
#include "gameplay/move.h"

namespace nubo {

/// Patrols sideways on the ground. Its points are kept relative to the owner's parent, so they travel
/// with a moving parent.
class MoveSentinel final : public Move {
 public:
  /// A ledge ray reaches this far below the owner's feet.
  static constexpr float kLedgeReach = 0.1f;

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
  float PointLeft() const { return pointLeft + PositionOffset().x; }
  void SetPointLeft(float x) { pointLeft = x - PositionOffset().x; }
  float PointRight() const { return pointRight + PositionOffset().x; }
  void SetPointRight(float x) { pointRight = x - PositionOffset().x; }
  bool IsCollisionTurning() const { return isCollisionTurning; }
  void SetIsCollisionTurning(bool on) { isCollisionTurning = on; }
  engine::LayerMask CollisionLayers() const;
  void SetCollisionLayers(std::vector<std::string> layers) { collisionLayers = std::move(layers); }
  bool IsEndWayTurning() const { return isEndWayTurning; }
  void SetIsEndWayTurning(bool on) { isEndWayTurning = on; }
  engine::LayerMask EndWayLayers() const;
  void SetEndWayLayers(std::vector<std::string> layers) { endWayLayers = std::move(layers); }
  float TimeTurning() const { return timeTurning; }

  MoveResult Moving() override;
  /// Whether `currentPos` lies within the solid arc of a one-way platform collider (true for others).
  static bool CheckColliderEffector(engine::Vec2 currentPos, const engine::Collider& collider);

 private:
  MoveResult Update_Move(float time, DirectionState direction);
  float GetBound(float maxMoveDistance, DirectionState direction) const;

  bool isDelayTurning = true;
  float delayTurningTime = 0.5f;  // seconds of the pause at a turn
  bool isBound = true;
  bool boundLeft = true;
  float pointLeft = 0;  // relative to the parent's x
  bool boundRight = true;
  float pointRight = 0;
  bool isCollisionTurning = false;
  std::vector<std::string> collisionLayers{"Ground"};
  bool isEndWayTurning = false;
  std::vector<std::string> endWayLayers{"Ground"};
  float timeTurning = -1;  // seconds of the current pause left
};

}  // namespace nubo
