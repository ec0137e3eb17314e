/*
 * Moves a mine between two points until a first contact sets isExplosion, which stops the motion
 * and bars further hits. Both attack hooks set that flag before they pass the hit on, then run
 * Explosion, which hides the mine, plays its sound and effect, and destroys the object.
 */
#include "gameplay/objects/traps/trap_mine_control.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemy_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void TrapMineControl::Describe(engine::Fields& fields) {
  TrapControl::Describe(fields);
  fields("effectExplosion", effectExplosion);
  fields("clipExplosion", clipExplosion);
  fields("moveDistance", moveDistance);
  fields("velocity", velocity);
  fields("delay", delay);
  fields("render", render);
}

void TrapMineControl::Start() {
  startPoint = GetObject().Position();
  endPoint = startPoint + engine::Vec2{0, moveDistance * TiledControl::SIZE_HEIGHT};
}

void TrapMineControl::Update() {
  if (isExplosion) return;
  const float dt = DeltaTime();
  if (timeDelay > 0) {
    timeDelay -= dt;
    return;
  }
  // isMoveToEndPoint begins false, so the first target is the start point, where the mine already
  // is. It flips the flag at once and waits one delay before its first move away.
  const engine::Vec2 target = isMoveToEndPoint ? endPoint : startPoint;
  const engine::Vec2 at = engine::MoveTowards(GetObject().Position(), target, velocity * dt);
  GetObject().SetPosition(at);
  // The turn relies on MoveTowards ending exactly on the target, not just near it.
  if (at == target) {
    isMoveToEndPoint = !isMoveToEndPoint;
    timeDelay = delay;
  }
}

void TrapMineControl::OnAttack_Player(NuboControl& nubo) {
  if (isExplosion) return;
  isExplosion = true;
  TrapControl::OnAttack_Player(nubo);
  Run(Explosion());
}

void TrapMineControl::OnAttack_Enemy(EnemyControl& enemy) {
  if (isExplosion) return;
  isExplosion = true;
  enemy.OnTrap_Attack(*this);
  Run(Explosion());
}

engine::Routine TrapMineControl::Explosion() {
  // The object must live until the effect has played out, so its collider and sprite are switched
  // off separately first. With no effect it is destroyed without a wait.
  if (engine::Collider* collider = Coll()) collider->SetEnabled(false);
  if (render) render->SetEnabled(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipExplosion, 1);
  if (effectExplosion) {
    effectExplosion->GetObject().SetActive(true);
    effectExplosion->Play();
  }
  while (effectExplosion && effectExplosion->IsPlaying()) co_await engine::NextFrame();
  GetObject().Destroy();
}

}  // namespace nubo
