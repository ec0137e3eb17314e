#pragma once
/// An entry pipe that the hero goes down into.

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/objects/pipe/pipe_in.h"

namespace nubo {

/// An entry pipe entered downwards. An arrow runs down over it while it can be used.
class PipeInDown final : public PipeIn {
 public:
  /// How far the arrow runs, units, and how fast, units per second.
  static constexpr float kArrowRun = 0.5f;
  static constexpr float kArrowSpeed = 0.5f;
  /// Seconds the hero stays inside before he comes out of the exit.
  static constexpr float kInsideTime = 0.5f;

  void Describe(engine::Fields& fields) override {
    PipeIn::Describe(fields);
    fields("spriteArrow", spriteArrow);
  }
  void Start() override;
  void Update() override;

  /// The pipe's own collider, looked up once.
  engine::Collider* PipeCollider() const;
  engine::SpriteRenderer* SpriteArrow() const { return spriteArrow.Get(); }

  void Pipe_Select() override {}
  void Pipe_Unselect() override {}
  void Pipe_Action(NuboControl& nubo) override;

 private:
  engine::Routine AnimationMoveIn(engine::Ref<NuboControl> nubo);

  engine::Ref<engine::SpriteRenderer> spriteArrow;
  mutable engine::Ref<engine::Collider> pipeCollider;
  mutable bool pipeColliderLooked = false;
  engine::Vec2 arrowStartPos, arrowEndPos;
};

}  // namespace nubo
