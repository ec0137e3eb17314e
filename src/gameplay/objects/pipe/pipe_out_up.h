#pragma once
/// An exit pipe that the hero rises out of.

#include "engine/physics/collider.h"
#include "gameplay/objects/pipe/pipe_out.h"

namespace nubo {

/// An exit pipe: the hero appears inside it and rises until his feet clear its top.
class PipeOutUP final : public PipeOut {
 public:
  /// Units between the pipe's top and the hero's feet when he stops.
  static constexpr float kClearance = 0.1f;

  /// The middle of the pipe's box.
  engine::Vec2 Position() const override;
  void PipeAction(NuboControl& nubo) override;

 private:
  /// The pipe's box collider, looked up once.
  engine::BoxCollider* Box() const;
  engine::Routine AnimationMoveOut(engine::Ref<NuboControl> nubo);

  mutable engine::Ref<engine::BoxCollider> boxCollider;
  mutable bool boxLooked = false;
};

}  // namespace nubo
