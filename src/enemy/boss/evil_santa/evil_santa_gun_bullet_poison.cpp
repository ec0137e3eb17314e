/*
 * Holds the flask still in the hand, throws it as a physics body and swaps it for a pool of poison
 * when it touches ground. The enable flag separates these stages: it is off in the hand, on in
 * flight and off again from the moment of breaking. Init must come before Run, and gravity and the
 * impulse do the flying, so there is no update here.
 */
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_poison.h"

#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "enemy/boss/evil_santa/evil_santa_poison_control.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/camera_follow.h"
#include "gameplay/i_ground.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

engine::Rigidbody* EvilSantaGunBulletPoison::Rigi() const {
  if (!rigi) rigi = Find<engine::Rigidbody>();
  return rigi.Get();
}

void EvilSantaGunBulletPoison::Init() {
  isEnable = false;
  if (engine::Rigidbody* body = Rigi()) {
    // A kinematic body ignores gravity, so the flask stays with the hand that carries it.
    body->SetType(engine::BodyType::Kinematic);
    body->SetVelocity({0, 0});
  }
}

void EvilSantaGunBulletPoison::Run(EvilSantaControl& boss) {
  bossControl = &boss;
  isEnable = true;
  engine::Rigidbody* body = Rigi();
  if (!body) return;
  // The body must be dynamic before the push, as an impulse does not move a kinematic one.
  body->SetType(engine::BodyType::Dynamic);
  const bool left = boss.Direction() == DirectionState::Left;
  // The default force of (-3, 5) is used as it is when the boss faces left and becomes (3, 5) when
  // he faces right.
  body->AddImpulse({left ? force.x : -force.x, force.y});
}

void EvilSantaGunBulletPoison::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  if (IsGround(other)) SetDestroy();
}

void EvilSantaGunBulletPoison::SetDestroy() {
  if (!isEnable) return;
  // Cleared first, so touching two ground colliders at once pours one pool, not two.
  isEnable = false;
  // The pool hangs on the flask's parent, because a child of the flask would be destroyed along
  // with it below.
  engine::Object* pool = GetEngine().Assets().Prefabs().Instantiate(poisonTemplate, GetObject().Parent());
  if (EvilSantaPoisonControl* poison = pool ? pool->Find<EvilSantaPoisonControl>() : nullptr) {
    pool->SetPosition(Position());
    // The flask may have turned in the air; the pool takes its position but lies level.
    pool->SetLocalRotation(0);
    pool->SetLocalScale({1, 1});
    pool->SetActive(true);
    poison->Init(bossControl.Get());
  } else {
    GetEngine().Log().Error("The winter boss's poison cannot be poured from " + poisonTemplate);
    if (pool) pool->Destroy();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipPoison, 1);
  GetObject().Destroy();
}

}  // namespace nubo
