#pragma once
/// The traps that fall again and again: the arrow and the stone.

#include "engine/core/object.h"
#include "gameplay/objects/traps/trap_control.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace nubo {

/// Hangs for `delayDrop`, flies until it is below its room, stays away for `delayReset`, and hangs
/// again at its place. While away its sprite, collider and trail are off, so it cannot hurt.
class TrapDropControl : public TrapControl {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  float TimeDelayDrop() const { return timeDelayDrop; }

 protected:
  void InitChild() override;
  /// Units per second while it flies.
  virtual engine::Vec2 DropVelocity() const = 0;

 private:
  void SetShown(bool shown);

  engine::Ref<engine::SpriteRenderer> render;
  engine::Ref<engine::TrailRenderer> trailRender;
  float delayDrop = 1;   // seconds hanging
  float delayReset = 2;  // seconds away
  engine::Vec2 defaultPosition;
  float minPosY = 0;  // the bottom of the room
  float timeDelayDrop = 0, timeDelayReset = 0;
};

/// An arrow that flies along its velocity.
class TrapArowControl final : public TrapDropControl {
 public:
  void Describe(engine::Fields& fields) override {
    TrapDropControl::Describe(fields);
    fields("dropVelocity", dropVelocity);
  }

 protected:
  engine::Vec2 DropVelocity() const override { return dropVelocity; }

 private:
  engine::Vec2 dropVelocity{0, -6};  // units per second
};

/// A stone that falls straight down.
class TrapDropStoneControl final : public TrapDropControl {
 public:
  void Describe(engine::Fields& fields) override {
    TrapDropControl::Describe(fields);
    fields("dropVelocity", dropVelocity);
  }

 protected:
  engine::Vec2 DropVelocity() const override { return {0, -dropVelocity}; }

 private:
  float dropVelocity = 5;  // units per second, down
};

}  // namespace nubo
