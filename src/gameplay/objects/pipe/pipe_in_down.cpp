/*
 * Takes the hero down an entry pipe: he slides in, waits inside, and is handed to the exit. The
 * entry's active state bars a second trip during the slide and also hides the arrow that invites
 * the hero in.
 */
#include "gameplay/objects/pipe/pipe_in_down.h"

#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/pipe/pipe_trip.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

engine::Collider* PipeInDown::PipeCollider() const {
  if (!pipeColliderLooked) {
    // Takes the first collider that is not a trigger, since the solid one is what the hero must
    // pass through.
    for (const auto& component : GetObject().Components())
      if (auto* collider = dynamic_cast<engine::Collider*>(component.get());
          collider && !collider->Trigger()) {
        pipeCollider = collider;
        break;
      }
    pipeColliderLooked = true;
  }
  return pipeCollider.Get();
}

void PipeInDown::Start() {
  engine::SpriteRenderer* arrow = spriteArrow.Get();
  if (!arrow) return;
  arrowStartPos = arrow->LocalPosition();
  arrowEndPos = arrowStartPos - engine::Vec2{0, kArrowRun};
  arrow->SetEnabled(IsActive());
}

void PipeInDown::Update() {
  engine::SpriteRenderer* arrow = spriteArrow.Get();
  if (!arrow) return;
  const bool show = IsActive();
  if (arrow->Enabled() != show) arrow->SetEnabled(show);
  if (!show) return;
  const float step = kArrowSpeed * GetEngine().GetTime().deltaTime;
  const engine::Vec2 next = engine::MoveTowards(arrow->LocalPosition(), arrowEndPos, step);
  // On reaching the end of its run the arrow jumps back to the start, so it repeats the downward
  // movement.
  arrow->SetLocalPosition(next == arrowEndPos ? arrowStartPos : next);
}

void PipeInDown::Pipe_Action(NuboControl& nubo) {
  if (!IsActive()) return;
  // Cleared before the routine starts, so another call during the slide is turned away by the test
  // above.
  SetIsActive(false);
  Run(AnimationMoveIn(&nubo));
}

engine::Routine PipeInDown::AnimationMoveIn(engine::Ref<NuboControl> nubo) {
  nubo->OnBegin_MovePipe();
  engine::Collider* pipe = PipeCollider();
  // The slide ends inside the solid pipe, which would otherwise stop the hero.
  PipeTrip::IgnorePipe(*nubo, pipe, true);
  if (SoundManager* sound = SoundManager::Instance()) sound->Background_Stop();
  // A pipe at (10, 2) with a collider offset of (0, 1) gives (10, 3); without a collider the
  // pipe's own position serves.
  const engine::Vec2 target = Component::Position() + (pipe ? pipe->Offset() : engine::Vec2{});

  co_await PipeTrip::SlideTo(nubo, target);
  // Reopened before the hero is tested, so that losing him during the slide does not leave the
  // entry shut.
  SetIsActive(true);
  if (!nubo || nubo->IsDie()) co_return;

  co_await engine::Seconds(kInsideTime);
  if (!nubo) co_return;
  if (nubo::PipeOut* exit = PipeOut()) {
    // This trip is ended before the exit begins its own action on the hero.
    nubo->OnEnd_MovePipe();
    exit->PipeAction(*nubo);
  }
  PipeTrip::IgnorePipe(*nubo, PipeCollider(), false);
}

}  // namespace nubo
