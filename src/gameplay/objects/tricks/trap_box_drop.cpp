/*
 * Makes a trick box fall after its bump and hurt the hero beneath it. OnVibrant_Down, offered as a
 * handler for the box's events, marks the box used up and frees its body; OnTouch_Nubo judges
 * contacts by comparing heights.
 */
#include "gameplay/objects/tricks/trap_box_drop.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/tricks/trap_box.h"

namespace nubo {

void TrapBoxDrop::Describe(engine::Fields& fields) {
  fields("attackDame", attackDame);
  // This name and the next can be bound to events but do nothing.
  fields.Handler("Init", [] {});
  fields.Handler("OnVibrant_Up", [] {});
  fields.Handler("OnVibrant_Down", [this] { OnVibrant_Down(); });
}

TrapBox* TrapBoxDrop::Box() {
  if (!box) box = Find<TrapBox>();
  return box.Get();
}

void TrapBoxDrop::OnVibrant_Down() {
  TrapBox* trick = Box();
  if (!trick) return;
  trick->SetState_None();
  if (engine::Rigidbody* rigid = trick->Body())
    rigid->SetConstraints(engine::kFreezePositionX | engine::kFreezeRotation);
}

void TrapBoxDrop::OnTouch_Nubo(const engine::Collision& hit) {
  TrapBox* trick = Box();
  if (!trick || !trick->IsInit()) return;
  NuboControl* nubo = hit.other.Find<NuboControl>();
  const NuboPropeties* body = nubo ? nubo->GetNuboPropeties() : nullptr;
  if (!body) return;
  const float boxTop = trick->Position().y + trick->Size().y / 2;
  const float nuboTop = nubo->Position().y + body->Height() / 2;
  // A box at height 3 and 1 tall has its top at 3.5, so a hero whose top is at 2.8 is hurt; one
  // standing on the box, with his top above 3.5, is not.
  if (boxTop > nuboTop) nubo->OnTrap_Attack(this);
}

}  // namespace nubo
