#include "gameplay/objects/tricks/trap_box_enemy.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "gameplay/enemy_control.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/tricks/trap_box.h"

namespace nubo {

void TrapBoxEnemy::Describe(engine::Fields& fields) {
  fields("enemyTemplate", enemyTemplate);
  fields("count", count);
  fields.Handler("Init", [this] { Init(); });
  fields.Handler("OnVibrant_Up", [this] { OnVibrant_Up(); });
  fields.Handler("OnVibrant_Down", [this] { OnVibrant_Down(); });
}

TrapBox* TrapBoxEnemy::Box() {
  if (!box) box = Find<TrapBox>();
  return box.Get();
}

void TrapBoxEnemy::Init() { tmpCount = count; }

void TrapBoxEnemy::OnVibrant_Up() {
  TrapBox* trick = Box();
  if (!trick || tmpCount <= 0) return;
  engine::Object* creep = GetEngine().Assets().Prefabs().Instantiate(enemyTemplate, GetObject().Parent());
  if (!creep) return;
  // A creep stands at the middle of its cell: a box higher, its feet are on the box's top. Made inside
  // the box, the solver would push it out of the bottom, onto the hero who bumped it.
  creep->SetPosition(trick->Position() + engine::Vec2{0, trick->Size().y});
  if (auto* enemy = creep->Find<EnemyControl>()) {
    enemy->Rigi2D_AddForce({0, RELEASE_IMPULSE}, ForceMode::Impulse);
    if (MapControl* map = trick->GetMapControl()) enemy->Init(*map);
  }
  creep->SetActive(true);
  --tmpCount;
}

void TrapBoxEnemy::OnVibrant_Down() {
  TrapBox* trick = Box();
  if (!trick) return;
  if (tmpCount > 0)
    trick->SetState_Normal();
  else
    trick->SetState_None();
}

}  // namespace nubo
