#pragma once
/// An elevator that travels round a loop of stops, pausing at each, carrying whoever touches it.

#include <vector>

#include "engine/core/object.h"

namespace nubo {

/// Moves in its parent's space toward one stop after another (stops in whole tiles), after all
/// frame updates, and moves its riders by as much as it moved.
class PlatformElevator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override { NextPoint(); }
  void LateUpdate() override;
  void OnDisable() override { tfChildes.clear(); }
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;

  int IndexPoint() const { return indexPoint; }
  std::size_t RiderCount() const { return tfChildes.size(); }

 protected:
  /// Whether it travels this frame.
  virtual bool IsMoving() const { return true; }
  /// At the current target.
  virtual void OnArrive();
  /// The hero stepped on.
  virtual void OnRiderJoined() {}
  void StartPause();
  void NextPoint();

 private:
  std::vector<engine::Vec2> points;  // the stops, local whole tiles
  float velocity = 2;                // units per second
  bool isDelay = true;
  float delay = 1;  // seconds of a pause at a stop
  int indexPoint = -1;
  float timeDelay = 0;
  engine::Vec2 tagetPoint{};  // local
  std::vector<engine::Ref<engine::Object>> tfChildes;
};

/// An elevator that waits at its first stop until the hero steps on, then makes one trip through
/// all its stops and back.
class PlatformElevatorPick final : public PlatformElevator {
 public:
  bool IsTripActive() const { return isActive; }

 protected:
  bool IsMoving() const override { return isActive; }
  void OnArrive() override;
  void OnRiderJoined() override;

 private:
  bool isActive = false;
};

}  // namespace nubo
