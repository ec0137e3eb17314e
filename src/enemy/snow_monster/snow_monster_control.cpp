/*
 * Drives a standing creep that faces the hero and throws balls in volleys. Update runs two
 * independent countdowns, one for turning and one for throwing. Update_Fire only starts the throw
 * animation; the ball is made in Firing when that animation raises its event. Death stops both
 * countdowns, and IE_Die tosses the body and removes it later.
 */
#include "enemy/snow_monster/snow_monster_control.h"

#include "enemy/snow_monster/snow_bullet_control.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"

namespace nubo {

void SnowMonsterControl::Describe(engine::Fields& fields) {
  CreepControl::Describe(fields);
  fields("skeAnim", skeAnim);
  fields("animIdle", animIdle);
  fields("animFire", animFire);
  fields("animDie", animDie);
  fields("bulletTemplate", bulletTemplate);
  fields("tfFirePoint", tfFirePoint);
  fields("animEventFire", animEventFire);
  fields("minForceX", minForceX);
  fields("maxForceX", maxForceX);
  fields("minForceY", minForceY);
  fields("maxForceY", maxForceY);
  fields("delayChangeDirect", delayChangeDirect);
  fields("idleTime", idleTime);
  fields("numberFire", numberFire);
  fields("delayFire", delayFire);
  fields("boxCollider", boxCollider);
}

engine::Collider* SnowMonsterControl::BodyCollider() const { return boxCollider.Get(); }

void SnowMonsterControl::Start() {
  timeIdle = idleTime;
  // Without a skeleton no event is ever heard, so the monster throws nothing, though its volley
  // count still runs.
  if (!skeAnim) return;
  skeAnim->OnEvent(*this, [this](const engine::SkeletonEvent& event) { OnAnimationEvent(event); });
  if (!IsDie()) skeAnim->SetAnimation(0, animIdle, true);
}

void SnowMonsterControl::Update() {
  CreepControl::Update();
  Update_Direct();
  Update_Fire();
}

// The first turn comes as soon as the hero is on the other side; the countdown starts only after a
// turn, so a hero jumping back and forth overhead cannot make it flicker.
void SnowMonsterControl::Update_Direct() {
  if (IsDie() || !IsActive()) return;
  if (timeDelayChangeDirect > 0) {
    timeDelayChangeDirect -= GetEngine().GetTime().deltaTime;
    return;
  }
  const nubo::GameControl* game = Map() ? Map()->GameControl() : nullptr;
  const GameProperties* properties = game ? game->GetGameProperties() : nullptr;
  const NuboControl* nubo = properties ? properties->Nubo() : nullptr;
  // The hero is reached through map, game and properties, any of which may be absent; the facing
  // then stays.
  if (!nubo) return;
  const float heroX = nubo->Position().x, x = GetObject().Position().x;
  DirectionState facing = Direction();
  // At equal x neither branch applies and the facing is kept.
  if (facing == DirectionState::Right && heroX < x)
    facing = DirectionState::Left;
  else if (facing == DirectionState::Left && heroX > x)
    facing = DirectionState::Right;
  if (facing == Direction()) return;
  SetDirection(facing);
  timeDelayChangeDirect = delayChangeDirect;
}

// A volley has at least one throw: the count is checked after each.
void SnowMonsterControl::Update_Fire() {
  if (IsDie() || !IsActive()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  if (timeIdle > 0) {
    timeIdle -= dt;
    if (timeIdle <= 0) {
      // The last throw of a volley leaves delayFire here. Clearing it lets the next volley open on
      // the following frame instead of waiting that long again.
      timeDelayFire = 0;
      currentNumberFire = 0;
    }
    return;
  }
  if (timeDelayFire > 0) {
    timeDelayFire -= dt;
    return;
  }
  SetAnim_Fire();
  timeDelayFire = delayFire;
  // With 3 throws 0.6 seconds apart and a pause of 2, the third throw starts the pause, so a
  // volley begins about every 3.2 seconds.
  if (++currentNumberFire >= numberFire) timeIdle = idleTime;
}

// The idle animation is queued behind the throw, so it resumes by itself.
void SnowMonsterControl::SetAnim_Fire() {
  if (IsDie() || !skeAnim) return;
  skeAnim->SetAnimation(0, animFire, false);
  skeAnim->QueueAnimation(0, animIdle, true);
}

void SnowMonsterControl::OnAnimationEvent(const engine::SkeletonEvent& event) {
  // The check for death keeps a throw already under way from releasing a ball.
  if (event.name == animEventFire && !IsDie()) Firing();
}

void SnowMonsterControl::Firing() {
  engine::Random& random = GetEngine().GameRandom();
  const int pushX = random.Range(minForceX, maxForceX);
  const int pushY = random.Range(minForceY, maxForceY);
  // The facing is read when the ball leaves, not when the throw began. A push of 4 becomes -4 when
  // facing left.
  const float forceX = static_cast<float>(Direction() == DirectionState::Right ? pushX : -pushX);
  engine::Object* ball = GetEngine().Assets().Prefabs().Instantiate(bulletTemplate, GetObject().Parent());
  if (!ball) return;
  ball->SetPosition(tfFirePoint ? tfFirePoint->Position() : GetObject().Position());
  ball->SetLocalRotation(0);
  if (SnowBulletControl* bullet = ball->Find<SnowBulletControl>())
    bullet->Init(this, {forceX, static_cast<float>(pushY)});
}

// Old speed is cleared and the constraints lifted before the impulses, so the toss does not depend
// on how the monster was moving and the body is free to spin.
engine::Routine SnowMonsterControl::IE_Die() {
  if (skeAnim) skeAnim->SetAnimation(0, animDie, false);
  if (engine::Rigidbody* body = Rigi2D()) {
    body->SetGravityScale(1);
    body->SetVelocity({0, 0});
    body->SetConstraints(engine::kConstraintsNone);
    body->AddImpulse(kDieImpulse);
    body->AddAngularImpulse(kDieSpin);
  }
  co_await engine::Seconds(kDieTime);
  GetObject().Destroy();
}

}  // namespace nubo
