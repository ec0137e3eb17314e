/*
 * Makes the grow item walk and keeps it inside the room. Init reads the room's bounds,
 * SetDirection_Start picks the first heading, and after the rise Wake enables the item, from when
 * FixedUpdate moves it. The facing has no field of its own: it is the sign of the object's
 * horizontal scale, which also mirrors the item.
 */
#include "gameplay/objects/item_super.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/tiled_control.h"

namespace nubo {

nubo::Move* ItemSuper::MoveControl() const {
  if (!move) move = Find<nubo::Move>();
  return move.Get();
}

engine::Vec2 ItemSuper::Size() const {
  const engine::BoxCollider* box = Collider();
  return box ? box->Size() : engine::Vec2{};
}

DirectionState ItemSuper::Direction() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

void ItemSuper::SetDirection(DirectionState direction) {
  engine::Vec2 scale = GetObject().LocalScale();
  // Only the sign changes, so the item's size is kept however often it turns.
  scale.x = direction == DirectionState::Right ? std::fabs(scale.x) : -std::fabs(scale.x);
  GetObject().SetLocalScale(scale);
}

void ItemSuper::Init(ItemManager& pool, int id, engine::Vec2 position) {
  // Set ahead of the base Init, because Nubo() finds the hero through the pool.
  manager = &pool;
  if (NuboControl* nubo = Nubo()) {
    const MapControl* map = nubo->CurrentMap();
    if (const TiledControl* tiled = map ? map->Tiled() : nullptr) {
      const engine::Rect room = tiled->Rect();
      // One unit of grace on the left only: the right bound is the room's edge itself.
      mapLeft = room.x - 1;
      // The added 1 cancels the grace on the left: a room at x 10 and 20 wide gives bounds 9 and
      // 30.
      mapRight = mapLeft + room.w + 1;
      mapBot = room.y;
    }
  }
  ItemBase::Init(pool, id, position);
}

void ItemSuper::SetDirection_Start(bool toNubo) {
  NuboControl* nubo = Nubo();
  if (!nubo) return;
  // With equal x positions the item faces right. If the hero has no move model, it keeps the
  // facing it had.
  if (toNubo)
    SetDirection(GetObject().Position().x > nubo->Position().x ? DirectionState::Left
                                                               : DirectionState::Right);
  else if (INuboMove* model = nubo->NuboMove())
    SetDirection(model->Direct());
}

void ItemSuper::OnChangeDirect_Box() { SetDirection(Opposite(Direction())); }

// Leaves out the base version, which would enable the item at once. Collider and gravity are
// already on during the delay, so it can land but not be collected.
void ItemSuper::OnRisen() { Run(Wake()); }

engine::Routine ItemSuper::Wake() {
  co_await engine::Seconds(kWakeDelay);
  isEnable = true;
}

void ItemSuper::FixedUpdate() {
  if (!isEnable) return;
  if (nubo::Move* mover = MoveControl()) {
    const MoveResult step = mover->Moving();
    // The facing follows the mover's result, so a turn it reports is kept for the next step.
    if (step.directionState != Direction()) SetDirection(step.directionState);
    GetObject().SetPosition(GetObject().Position() + engine::Vec2{step.deltaX, step.deltaY});
  }
  const engine::Vec2 p = GetObject().Position();
  // Tested after the move, on the object's own position and not the collider's centre. There is no
  // upper limit.
  if (p.x < mapLeft || p.x > mapRight || p.y < mapBot) Set_Destroy();
}

void ItemSuper::GiveTo(NuboControl& nubo) { nubo.OnItem_Super(); }

}  // namespace nubo
