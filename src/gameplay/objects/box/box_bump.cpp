/*
 * Tracks the creeps and grow items touching a box and passes a bump on to them, and supplies the
 * lift as a routine. The box feeds it contacts; AttackAll then works through both lists, skipping
 * creeps that have died and items that are not enabled.
 */
#include "gameplay/objects/box/box_bump.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "gameplay/enemy_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/item_super.h"

namespace nubo {

void BoxBump::OnCollisionEnter(const engine::Collision& hit) {
  if (auto* enemy = hit.other.Find<EnemyControl>()) {
    // One entry per creep, so that a repeated contact cannot make one bump hit it twice.
    if (std::none_of(enemies.begin(), enemies.end(), [&](const auto& e) { return e.Get() == enemy; }))
      enemies.emplace_back(enemy);
  }
  if (auto* item = hit.other.Find<ItemSuper>()) {
    if (std::none_of(itemSupers.begin(), itemSupers.end(), [&](const auto& i) { return i.Get() == item; }))
      itemSupers.emplace_back(item);
  }
}

void BoxBump::OnCollisionExit(const engine::Collision& hit) {
  const engine::Object* other = &hit.other;
  // Also sweeps out references whose target is gone.
  std::erase_if(enemies, [&](const auto& e) { return !e || &e->GetObject() == other; });
  std::erase_if(itemSupers, [&](const auto& i) { return !i || &i->GetObject() == other; });
}

void BoxBump::Clear() {
  enemies.clear();
  itemSupers.clear();
}

void BoxBump::AttackAll(NuboControl* nubo) {
  for (const auto& enemy : enemies) {
    EnemyControl* creep = enemy.Get();
    if (!creep || creep->IsDie()) continue;
    if (nubo) nubo->OnBoxAttack_Enemy(creep);
    creep->OnBox_Attack();
  }
  // Only the creeps are forgotten; grow items stay listed until their contact ends or Clear runs.
  enemies.clear();
  for (const auto& item : itemSupers)
    if (ItemSuper* grow = item.Get(); grow && grow->IsEnable()) grow->OnChangeDirect_Box();
}

engine::Routine BoxBump::MoveTo(engine::Ref<engine::Object> object, engine::Vec2 target, float velocity) {
  while (object && object->Position() != target) {
    co_await engine::NextFrame();
    // The object may have been destroyed while the routine waited for the frame.
    if (!object) break;
    const float step = velocity * object->GetEngine().GetTime().deltaTime;
    object->SetPosition(engine::MoveTowards(object->Position(), target, step));
  }
}

}  // namespace nubo
