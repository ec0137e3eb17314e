/*
 * Runs a falling trap through three phases told apart by two timers: it hangs while timeDelayDrop
 * is above 0, is away while timeDelayReset is above 0, and flies when neither is. InitChild
 * supplies the home position and the lower limit that Update works with.
 */
#include "gameplay/objects/traps/trap_drop_control.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

void TrapDropControl::Describe(engine::Fields& fields) {
  TrapControl::Describe(fields);
  fields("render", render);
  fields("trailRender", trailRender);
  fields("delayDrop", delayDrop);
  fields("delayReset", delayReset);
}

void TrapDropControl::InitChild() {
  defaultPosition = GetObject().Position();
  // Without a room or its tiles the limit stays at 0.
  if (const TiledControl* tiled = Map() ? Map()->Tiled() : nullptr) minPosY = tiled->Rect().y;
}

void TrapDropControl::Start() {
  timeDelayDrop = delayDrop;
  timeDelayReset = 0;
  SetShown(true);
  if (trailRender) trailRender->SetEmitting(false);
}

void TrapDropControl::SetShown(bool shown) {
  if (render) render->SetEnabled(shown);
  if (engine::Collider* collider = Coll()) collider->SetEnabled(shown);
}

void TrapDropControl::Update() {
  const float dt = DeltaTime();
  if (timeDelayDrop > 0) {
    timeDelayDrop -= dt;
    // The trail starts on the frame the wait runs out; the trap itself first moves on the next
    // one.
    if (timeDelayDrop <= 0 && trailRender) trailRender->SetEmitting(true);
    return;
  }
  if (timeDelayReset > 0) {
    timeDelayReset -= dt;
    if (timeDelayReset <= 0) {
      timeDelayDrop = delayDrop;
      SetShown(true);
      GetObject().SetPosition(defaultPosition);
      // Drops what is left of the last fall's trail before the next fall emits again.
      if (trailRender) trailRender->Clear();
    }
    return;
  }
  GetObject().SetPosition(GetObject().Position() + DropVelocity() * dt);
  if (GetObject().Position().y < minPosY) {
    timeDelayReset = delayReset;
    SetShown(false);
    if (trailRender) trailRender->SetEmitting(false);
  }
}

}  // namespace nubo
