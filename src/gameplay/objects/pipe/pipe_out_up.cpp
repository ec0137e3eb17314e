/*
 * Brings the hero into the room at the middle of the pipe's box, then slides him up in a routine.
 * He and the pipe ignore each other's collisions for the slide, and the pipe turns solid for him
 * only after the move has ended.
 */
#include "gameplay/objects/pipe/pipe_out_up.h"

#include <cmath>

#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/pipe/pipe_trip.h"

namespace nubo {

engine::BoxCollider* PipeOutUP::Box() const {
  // The flag marks the search as done, so a pipe without a box is searched only once.
  if (!boxLooked) {
    boxCollider = Find<engine::BoxCollider>();
    boxLooked = true;
  }
  return boxCollider.Get();
}

engine::Vec2 PipeOutUP::Position() const {
  const engine::BoxCollider* box = Box();
  return Component::Position() + (box ? box->Offset() : engine::Vec2{});
}

void PipeOutUP::PipeAction(NuboControl& nubo) {
  // Entering the room first wakes it, so that this exit's own routine can run.
  nubo.OnBegin_MovePipe();
  nubo.OnChange_Map(Position(), Map());
  Run(AnimationMoveOut(&nubo));
}

engine::Routine PipeOutUP::AnimationMoveOut(engine::Ref<NuboControl> nubo) {
  engine::BoxCollider* box = Box();
  PipeTrip::IgnorePipe(*nubo, box, true);
  const float pipeHalf = box ? box->Size().y * std::abs(GetObject().WorldScale().y) / 2 : 0.f;
  const NuboPropeties* props = nubo->GetNuboPropeties();
  const float nuboHalf = props ? props->Height() / 2 : 0.f;
  // A box 2 high at scale 1 and a hero 1 high give 1 + 0.5 + 0.1 = 1.6 above the middle.
  const engine::Vec2 target{Position().x, Position().y + pipeHalf + nuboHalf + kClearance};

  co_await PipeTrip::SlideTo(nubo, target);
  if (!nubo || nubo->IsDie()) co_return;
  nubo->OnEnd_MovePipe();
  PipeTrip::IgnorePipe(*nubo, Box(), false);
}

}  // namespace nubo
