/*
 * Carries the life cycle that enemies share: Init binds one to its room, Update checks the bounds,
 * and the hit hooks lead to SetDie. SetDie hands over to the subclass through SetDie_Child, and
 * while isDie stays true further hits have no effect.
 */
#include "gameplay/enemy_control.h"

#include "engine/physics/rigidbody.h"
#include "gameplay/hero/gun/i_bullet.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

engine::Rigidbody* EnemyControl::Rigi2D() const {
  // A missing body is not remembered, so the search repeats at each call until one is found.
  if (!rigi2D) rigi2D = Find<engine::Rigidbody>();
  return rigi2D.Get();
}

void EnemyControl::Init(MapControl& room) {
  map = &room;
  if (const TiledControl* tiled = room.Tiled()) {
    const engine::Rect rect = tiled->Rect();
    mapLeft = rect.x - kKillMarginLeft;
    // A room from x 0, 20 wide, gives mapLeft -1 and mapRight -1 + 20 + 1 = 20.
    mapRight = mapLeft + rect.w + kKillMarginLeft;  // exactly the room's right edge
    mapBot = rect.y - kKillMarginBot;
    hasBounds = true;
  }
  Init_Child();
}

void EnemyControl::Update() { Update_OutOfMapRange(); }

// The object's own position, not its collider's centre, decides.
void EnemyControl::Update_OutOfMapRange() {
  if (isDie || !map || !hasBounds) return;
  const engine::Vec2 at = GetObject().Position();
  if (at.x < mapLeft || at.x > mapRight || at.y < mapBot) SetDie();
}

void EnemyControl::SetDie() {
  if (isDie) return;
  // Set before the death step, so a SetDie call made from within SetDie_Child returns at once.
  isDie = true;
  SetDie_Child();
}

void EnemyControl::Rigi2D_AddForce(engine::Vec2 force, ForceMode forceMode) {
  engine::Rigidbody* body = Rigi2D();
  if (!body) return;
  if (forceMode == ForceMode::Impulse)
    body->AddImpulse(force);
  else
    body->AddForce(force);
}

void EnemyControl::OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) {
  // SetDie's own guard would not stop the hero from being told again, so a dead enemy is turned
  // away here.
  if (isDie) return;
  SetDie();
  nubo.OnAttack_Enemy(this, type);
}

void EnemyControl::OnPlayerBullet_Attack(IBullet& bullet) {
  if (isDie) return;
  SetDie();
  bullet.OnAttackEnemy(this);
  if (NuboControl* owner = bullet.GetNuboControl()) owner->OnBulletAttack_Enemy(this, &bullet);
}

void EnemyControl::OnBox_Attack() { SetDie(); }

void EnemyControl::OnTrap_Attack(ITrap& /*trap*/) { SetDie(); }

void EnemyControl::OnEnemy_Attack(EnemyControl& /*enemy*/, int /*dame*/) { SetDie(); }

void EnemyControl::OnAttack_Player(NuboControl& nubo) {
  if (isDie || nubo.IsDefend()) return;
  nubo.OnEnemy_Attack(this);
}

void EnemyControl::OnAttack_Enemy(EnemyControl& /*enemy*/) {}

}  // namespace nubo
