/*
 * Puts a creep to sleep until the room camera reaches its starting place, and runs the shared part
 * of its death. Init_Child fixes the wake range, and Update tests the camera against it until the
 * creep is active. SetDie_Child pays the score and stills the body before it hands over to OnDie.
 */
#include "enemy/creep_control.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/map_control.h"
#include "toolkit/camera/camera_rect.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void CreepControl::Update() {
  EnemyControl::Update();
  Update_Action();
}

engine::Vec2 CreepControl::Position() const {
  const engine::Vec2 at = GetObject().Position();
  const engine::Collider* body = BodyCollider();
  if (!body) return at;
  const engine::Vec2 scale = GetObject().LocalScale();
  return {at.x + body->Offset().x * scale.x, at.y + body->Offset().y * scale.y};
}

DirectionState CreepControl::Direction() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

void CreepControl::SetDirection(DirectionState direction) {
  const engine::Vec2 scale = GetObject().LocalScale();
  // Only the sign tells the facing: with a vertical scale of 2, Right gives x 2 and Left gives x
  // -2.
  GetObject().SetLocalScale({direction == DirectionState::Right ? scale.y : -scale.y, scale.y});
}

void CreepControl::Init_Child() {
  isActive = !becameVisibleActive;
  const CameraFollow* camera = Map() ? Map()->Camera() : nullptr;
  camRect = camera ? camera->CamRect() : nullptr;
  // The range is centred on where the creep stands now and does not follow its patrol: at x 10
  // with a view 16 wide, it wakes for a camera x from 2 to 18.
  const float half = camRect ? camRect->Width() * 0.5f : 0.f;
  activeLeft = Position().x - half;
  activeRight = Position().x + half;
}

void CreepControl::Update_Action() {
  // With no camera rectangle, a sleeping creep stays asleep unless SetIsActive wakes it.
  if (IsDie() || isActive || !Map() || !camRect) return;
  const float cameraX = camRect->Position().x;
  if (activeLeft <= cameraX && cameraX <= activeRight) isActive = true;
}

void CreepControl::SetDie_Child() {
  const nubo::GameControl* game = Map() ? Map()->GameControl() : nullptr;
  if (GameProperties* properties = game ? game->GetGameProperties() : nullptr)
    properties->Add_Score(Position(), RewardScore());
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipDie, 1);
  if (engine::Collider* body = BodyCollider()) body->SetEnabled(false);
  if (engine::Rigidbody* body = Rigi2D()) {
    body->SetGravityScale(0);
    body->SetVelocity({0, 0});
  }
  // Comes last because a kind's death may set its own gravity and velocity, which the zeroing
  // above would otherwise wipe out.
  OnDie();
}

}  // namespace nubo
