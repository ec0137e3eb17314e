/*
 * Holds what the hero's movement models share: facing, running, stopping and the setup of the one
 * body they drive. The OnInput_ methods test the input and pass on to the Set_ methods;
 * Set_Direct, Set_Moving and Set_Stop test only for death, so scripts can use them while input is
 * off. Facing is the sign of the object's x scale and gives the run its sign, so a turn comes
 * before the move.
 */
#include "gameplay/hero/nubo_move.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void NuboMove::Describe(engine::Fields& f) {
  f("clipJump", clipJump);
  f("isEnableInput", isEnableInput);
  f("rigiMass", rigiMass);
  f("rigiGravity", rigiGravity);
  f("rigiLinear", rigiLinear);
}

NuboControl* NuboMove::Nubo() const { return Find<NuboControl>(); }
NuboPropeties* NuboMove::Propeties() const { return Find<NuboPropeties>(); }
engine::Rigidbody* NuboMove::Body() const { return Find<engine::Rigidbody>(); }
SkinControl* NuboMove::Skin() const {
  NuboControl* nubo = Nubo();
  return nubo ? nubo->SkinControl() : nullptr;
}
bool NuboMove::IsDie() const {
  NuboControl* nubo = Nubo();
  return nubo && nubo->IsDie();
}

bool NuboMove::IsEnableInput() const {
  NuboControl* nubo = Nubo();
  return nubo && nubo->IsEnableInput() && isEnableInput;
}

DirectionState NuboMove::Direct() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

void NuboMove::Set_Direct(DirectionState direction) {
  if (IsDie() || Direct() == direction) return;
  engine::Vec2 scale = GetObject().LocalScale();
  // Only the sign changes: a scale of -1.5 turned right becomes 1.5.
  scale.x = direction == DirectionState::Right ? std::fabs(scale.x) : -std::fabs(scale.x);
  GetObject().SetLocalScale(scale);
}

void NuboMove::Set_Moving() {
  if (IsDie()) return;
  // Only from a standstill on the ground, so repeated calls do not restart the animation and a
  // jump keeps its own.
  if (move == MoveState::None && jump == JumpState::None) SetAnim_Move();
  move = MoveState::Moving;
  float v = Velocity();
  const bool left = Direct() == DirectionState::Left;
  if (left) v = -v;
  if (const NuboPropeties* props = Propeties()) {
    const float x = Position().x, half = props->Width() / 2;
    // With width 1 and MapLeft 0, a hero at x 0.5 can no longer run left but can still run right.
    if (left && x - half <= props->MapLeft()) v = 0;
    if (!left && x + half >= props->MapRight()) v = 0;
  }
  // The vertical part is kept, so running does not disturb a jump or fall.
  if (engine::Rigidbody* body = Body()) body->SetVelocity({v, body->Velocity().y});
}

void NuboMove::Set_Stop() {
  if (IsDie()) return;
  if (move == MoveState::Moving && jump == JumpState::None)
    if (SkinControl* skin = Skin()) skin->SetAnim_Idle();
  move = MoveState::None;
  if (engine::Rigidbody* body = Body()) body->SetVelocity({0, body->Velocity().y});
}

// Does the stopping itself, because Set_Stop returns early once the hero is dead.
void NuboMove::OnNubo_Die() {
  isEnableInput = false;
  move = MoveState::None;
  jump = JumpState::None;
  if (engine::Rigidbody* body = Body()) body->SetVelocity({0, 0});
}

void NuboMove::OnInput_Direction(DirectionState direction) {
  if (IsEnableInput()) Set_Direct(direction);
}
void NuboMove::OnInput_MoveStart() {
  if (IsEnableInput()) Set_Moving();
}
void NuboMove::OnInput_MoveStop() {
  // Tests the motion and not the input, so that letting go still stops a hero whose input has just
  // gone off.
  if (move == MoveState::Moving) Set_Stop();
}
void NuboMove::OnInput_Jump() {
  if (IsEnableInput()) Set_Jump();
}

void NuboMove::Activate(bool on, float mass, float gravity, float linear) {
  SetEnabled(on);
  isEnableInput = on;
  move = MoveState::None;
  jump = JumpState::None;
  // The model being left does not touch the body; the one entered writes its own mass, gravity and
  // drag.
  if (!on) return;
  rigiMass = mass;
  rigiGravity = gravity;
  rigiLinear = linear;
  if (engine::Rigidbody* body = Body()) {
    body->SetMass(rigiMass);
    body->SetGravityScale(rigiGravity);
    body->SetLinearDrag(rigiLinear);
  }
}

void NuboMove::SetVelocityY(float vy) {
  if (engine::Rigidbody* body = Body()) body->SetVelocity({body->Velocity().x, vy});
}

void NuboMove::ApplyForce(engine::Vec2 force, ForceMode mode) {
  engine::Rigidbody* body = Body();
  if (!body) return;
  // For mass 2, an impulse of 10 adds 5 to the speed at once, while a force of 10 over a 0.02
  // second step adds 0.1.
  if (mode == ForceMode::Impulse)
    body->AddImpulse(force);
  else
    body->AddForce(force);
}

void NuboMove::PlayJumpSound() const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipJump, 1);
}

}  // namespace nubo
