/*
 * Each update measures the gap from the hero's head to the box's underside and lifts the object
 * when it is too small.
 */
#include "gameplay/objects/tricks/troll_box_up.h"

#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/box/box_control.h"

namespace nubo {

void TrollBoxUp::Init_Troll() {
  boxControl = Find<BoxControl>();
  boxSize = BoxControl::Size();
}

void TrollBoxUp::OnUpdate() {
  const BoxControl* box = boxControl.Get();
  if (!IsInit() || !box || box->State() == BoxState::None) return;
  const NuboControl* nubo = Nubo();
  const NuboPropeties* body = nubo ? nubo->GetNuboPropeties() : nullptr;
  if (!body) return;
  const engine::Vec2 at = box->Position();
  if (!Beside(*nubo, at.x, boxSize.x, 0)) return;
  const float gap = (at.y - boxSize.y / 2) - (nubo->Position().y + body->Height() / 2);
  // A head level with or above the underside moves nothing. Otherwise a gap of 0.5 lifts the box
  // by 0.18, back to 0.68.
  if (gap <= 0 || gap > KEEP_GAP) return;
  GetObject().SetPosition(GetObject().Position() + engine::Vec2{0, KEEP_GAP - gap});
}

}  // namespace nubo
