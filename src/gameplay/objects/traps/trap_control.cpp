/*
 * Turns trigger contacts into hits. A contact is looked up both as the hero and as an enemy, and
 * whichever is found and still in play goes to its own hook, which a kind of trap may override.
 * The base hooks hand over the trap itself, so the receiver can ask it for its damage.
 */
#include "gameplay/objects/traps/trap_control.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "gameplay/enemy_control.h"
#include "gameplay/find_on_contact.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"

namespace nubo {

engine::Collider* TrapControl::Coll() const {
  if (!coll) coll = Find<engine::Collider>();
  return coll.Get();
}

void TrapControl::Init(MapControl& room) {
  map = &room;
  InitChild();
}

float TrapControl::DeltaTime() const { return GetEngine().GetTime().deltaTime; }

void TrapControl::OnContact(engine::Collider& other) {
  if (NuboControl* nubo = FindOnContact<NuboControl>(other); nubo && nubo->IsPlaying())
    OnAttack_Player(*nubo);
  if (EnemyControl* enemy = FindOnContact<EnemyControl>(other); enemy && !enemy->IsDie())
    OnAttack_Enemy(*enemy);
}

void TrapControl::OnAttack_Player(NuboControl& nubo) {
  // This check lives in the base hook, not in OnContact, so an override still sees contacts with a
  // mega or protected hero.
  if (nubo.IsMega() || nubo.IsDefend()) return;
  nubo.OnTrap_Attack(this);
}

void TrapControl::OnAttack_Enemy(EnemyControl& enemy) { enemy.OnTrap_Attack(*this); }

}  // namespace nubo
