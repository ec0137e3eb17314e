#pragma once
/// The spinning saws: one that stays put, one that patrols.

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/move.h"
#include "gameplay/objects/traps/trap_control.h"

namespace nubo {

/// Turns a saw's sprite about the depth axis by `degreesPerSecond` for `dt` seconds.
void SpinSaw(engine::SpriteRenderer* renderSaw, float degreesPerSecond, float dt);

/// A saw that spins where it stands.
class TrapSawControl final : public TrapControl {
 public:
  void Describe(engine::Fields& fields) override {
    TrapControl::Describe(fields);
    fields("renderSaw", renderSaw);
    fields("velocity", velocity);
  }
  void Update() override { SpinSaw(renderSaw.Get(), velocity, DeltaTime()); }

 private:
  engine::Ref<engine::SpriteRenderer> renderSaw;
  float velocity = -360;  // degrees per second; below 0 turns clockwise
};

/// A spinning saw that patrols with its mover once its start delay has passed. It faces by the sign
/// of its horizontal scale.
class TrapSawMoveControl final : public TrapControl, public IMoveData {
 public:
  void Describe(engine::Fields& fields) override {
    TrapControl::Describe(fields);
    fields("renderSaw", renderSaw);
    fields("moveVelocity", moveVelocity);
    fields("angleVelocity", angleVelocity);
    fields("delayActive", delayActive);
  }
  void OnCreate() override;
  void Update() override;

  // What the mover reads.
  float Velocity() const override { return moveVelocity; }
  engine::Vec2 Position() const override { return GetObject().Position(); }
  engine::Vec2 Size() const override { return size; }
  DirectionState Direction() const override;
  void SetDirection(DirectionState direction);

 private:
  engine::Ref<engine::SpriteRenderer> renderSaw;
  float moveVelocity = 1.5f;   // units per second
  float angleVelocity = -420;  // degrees per second
  float delayActive = 0;       // seconds before the patrol begins
  float timeDelayActive = 0;   // seconds
  engine::Vec2 size;           // the circle collider's diameter, both ways
  engine::Ref<Move> moveControl;
};

}  // namespace nubo
