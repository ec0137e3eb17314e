/*
 * Drives a ball that waits hidden past one edge of the room and crosses to the other. Init_Troll
 * works out the two end heights and Startup places the ball at one of them. OnUpdate then watches
 * for the hero and runs Fire, which moves the ball frame by frame. isEnable means armed and
 * isActive means in flight; a finished flight leaves both false, so only another Startup allows a
 * new one.
 */
#include "gameplay/objects/tricks/trap_lava_ball.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void Trap_LavaBall::Describe(engine::Fields& fields) {
  fields("tfLava", tfLava);
  fields("clipFire", clipFire);
  fields("type", type);
  fields("velocity", velocity);
  fields("attackDame", attackDame);
  fields("space", space);
}

engine::CircleCollider* Trap_LavaBall::Collider() const {
  if (!collider) collider = Find<engine::CircleCollider>();
  return collider.Get();
}

float Trap_LavaBall::LavaPosY() const { return tfLava ? tfLava->LocalPosition().y : 0; }

void Trap_LavaBall::SetLavaPosY(float value) {
  // The sprite and the collider's offset move together, so the hit area stays on the visible ball.
  if (engine::Object* ball = tfLava.Get()) ball->SetLocalPosition({0, value});
  if (engine::CircleCollider* circle = Collider()) circle->SetOffset({0, value});
}

void Trap_LavaBall::Init_Troll() {
  // The room's edges are world heights; the ball moves in the trick object's own frame.
  const MapControl* map = Map();
  const TiledControl* tiled = map ? map->Tiled() : nullptr;
  const float here = GetObject().Position().y;
  if (tiled) {
    const engine::Rect room = tiled->Rect();
    // With a room from y 0 to 10 and the object at 4, the ends are 0 - 1 - 4 = -5 and 10 + 1 - 4 =
    // 7.
    minLavaPosY = room.y - EDGE_MARGIN - here;
    maxLavaPosY = room.y + room.h + EDGE_MARGIN - here;
  }
  Startup();
}

void Trap_LavaBall::SetShown(bool on) {
  if (engine::CircleCollider* circle = Collider()) circle->SetEnabled(on);
  if (engine::Object* ball = tfLava.Get()) ball->SetActive(on);
}

void Trap_LavaBall::Startup() {
  // A flight still running would go on moving the ball after it is put back at its start.
  if (firing) Stop(firing);
  firing = 0;
  isEnable = true;
  isActive = false;
  const bool fly = type == LavaType::Fly;
  SetLavaPosY(fly ? minLavaPosY : maxLavaPosY);
  if (engine::Object* ball = tfLava.Get()) {
    const engine::Vec2 scale = ball->LocalScale();
    // Falling, the ball turns head down.
    ball->SetLocalScale({scale.x, fly ? scale.x : -scale.x});
  }
  SetShown(false);
}

void Trap_LavaBall::OnUpdate() {
  if (!IsInit() || !isEnable || isActive) return;
  const NuboControl* nubo = Nubo();
  const engine::CircleCollider* circle = Collider();
  const float radius = circle ? circle->Radius() : 0;
  if (nubo && Beside(*nubo, GetObject().Position().x, radius, space)) firing = Run(Fire());
}

engine::Routine Trap_LavaBall::Fire() {
  isEnable = false;
  isActive = true;
  SetShown(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipFire, 1);
  const float end = type == LavaType::Fly ? maxLavaPosY : minLavaPosY;
  while (LavaPosY() != end) {
    co_await engine::NextFrame();
    const float step = velocity * GetEngine().GetTime().deltaTime;
    const float now = LavaPosY();
    // The last step lands on the end itself, which lets the exact comparison above finish the
    // loop: at 6.9 with a step of 0.13, the ball goes to 7, not 7.03.
    SetLavaPosY(std::abs(end - now) <= step ? end : now + (end > now ? step : -step));
  }
  if (isActive) {
    isActive = false;
    SetShown(false);
  }
  firing = 0;
}

void Trap_LavaBall::OnTriggerEnter(engine::Collider& other) {
  if (!isActive) return;
  if (NuboControl* nubo = other.GetObject().Find<NuboControl>()) nubo->OnTrap_Attack(this);
}

}  // namespace nubo
