#pragma once
/// The snakehead: a flyer that rises and dives between two heights, hurts whoever lands on it, and
/// turns without a pause at one end.

#include "enemy/stomp_proof_creep.h"

namespace nubo {

/// Patrols with a flying mover after a wait of its own. At its `noDelayTurning` end it heads back
/// after the one still step in which the turn began; at the other end the mover's pause holds.
/// Dying, it plays its die animation at its own speed, is tossed up and falls straight through the
/// floor under light gravity.
class SnakeheadControl final : public StompProofCreep {
 public:
  /// A darting flyer: its patrol is five times a walker's.
  static constexpr float kVelocity = 5;
  static constexpr float kDieSpeed = 1;
  static constexpr float kDieGravity = 2;
  static constexpr engine::Vec2 kDieToss{0, 25};  // newton seconds

  SnakeheadControl();

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update_Move() override;

  FlyState NoDelayTurning() const { return noDelayTurning; }
  void SetNoDelayTurning(FlyState edge) { noDelayTurning = edge; }

 private:
  /// At its quick end the turn pause is cut to the one step in which it began.
  void CutPauseAtQuickEnd();

  FlyState noDelayTurning = FlyState::Down;
  float delayStart = 0;  // seconds before the first move
  float timeDelayStart = 0;
};

}  // namespace nubo
