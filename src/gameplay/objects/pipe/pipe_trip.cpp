/*
 * Gives pipe routines their shared steps: finding the hero's body, switching its collision with a
 * pipe, and sliding him frame by frame.
 */
#include "gameplay/objects/pipe/pipe_trip.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"

namespace nubo::PipeTrip {

engine::Collider* NuboCollider(const NuboControl& nubo) {
  const NuboPropeties* props = nubo.GetNuboPropeties();
  return props ? props->Collider2d() : nullptr;
}

void IgnorePipe(NuboControl& nubo, engine::Collider* pipe, bool ignore) {
  engine::Collider* body = NuboCollider(nubo);
  if (body && pipe) nubo.GetEngine().Physics().IgnoreCollision(*body, *pipe, ignore);
}

engine::Routine SlideTo(engine::Ref<NuboControl> nubo, engine::Vec2 target) {
  // The hero is tested again after each wait, since he may be gone or dead by then. The exact
  // comparison can end the loop because MoveTowards stops on the target instead of passing it.
  while (nubo && !nubo->IsDie() && nubo->Position() != target) {
    const INuboMove* move = nubo->NuboMove();
    const float speed = move ? move->Velocity() : 0.f;
    const float step = speed * nubo->GetEngine().GetTime().deltaTime;
    nubo->SetPosition(engine::MoveTowards(nubo->Position(), target, step));
    co_await engine::NextFrame();
  }
}

}  // namespace nubo::PipeTrip
