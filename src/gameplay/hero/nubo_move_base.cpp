/*
 * Turns input and game events into horizontal speed, facing and animation, working from the shared
 * move and jump states. The OnInput_ starters pass the input gate first, while the Set_ methods
 * stop only for death, so other code can drive the hero with input off. The derived models supply
 * speed, jumps and the moving animation, and leave and regain the ground through Leap and Land.
 */
#include "gameplay/hero/nubo_move_base.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void NuboMoveBase::Describe(engine::Fields& f) {
  f("clipJump", clipJump);
  f("isEnableInput", isEnableInput);
  f("rigiMass", rigiMass);
  f("rigiGravity", rigiGravity);
  f("rigiLinear", rigiLinear);
}

NuboControl* NuboMoveBase::Nubo() const { return Find<NuboControl>(); }
NuboPropeties* NuboMoveBase::Propeties() const { return Find<NuboPropeties>(); }
engine::Rigidbody* NuboMoveBase::Body() const { return Find<engine::Rigidbody>(); }
SkinControl* NuboMoveBase::Skin() const {
  NuboControl* nubo = Nubo();
  return nubo ? nubo->GetSkinControl() : nullptr;
}
bool NuboMoveBase::IsDie() const {
  NuboControl* nubo = Nubo();
  return nubo && nubo->IsDie();
}

bool NuboMoveBase::IsEnableInput() const {
  NuboControl* nubo = Nubo();
  return nubo && nubo->IsEnableInput() && isEnableInput;
}

DirectionState NuboMoveBase::Direct() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

void NuboMoveBase::Set_Direct(DirectionState direction) {
  if (IsDie() || Direct() == direction) return;
  engine::Vec2 scale = GetObject().LocalScale();
  // Only the sign changes, so the body's size survives a turn: 0.9 becomes -0.9.
  scale.x = direction == DirectionState::Right ? std::fabs(scale.x) : -std::fabs(scale.x);
  GetObject().SetLocalScale(scale);
}

void NuboMoveBase::Set_Moving() {
  if (IsDie()) return;
  // The animation starts only on the step from standing to moving; in the air it is left to Land.
  if (move == MoveState::None && jump == JumpState::None) SetAnim_Move();
  move = MoveState::Moving;
  float v = Velocity();
  const bool left = Direct() == DirectionState::Left;
  if (left) v = -v;
  if (const NuboPropeties* props = Propeties()) {
    // The border is tested with the body's edge, and only in the facing direction. With MapLeft 0
    // and width 1, a hero at x 0.5 gets speed 0 facing left but full speed facing right.
    const float x = Position().x, half = props->Width() / 2;
    if (left && x - half <= props->MapLeft()) v = 0;
    if (!left && x + half >= props->MapRight()) v = 0;
  }
  if (engine::Rigidbody* body = Body()) body->SetVelocity({v, body->Velocity().y});
}

void NuboMoveBase::Set_Stop() {
  if (IsDie()) return;
  // Must read move before it is cleared below, or the idle animation would never start.
  if (move == MoveState::Moving && jump == JumpState::None)
    if (SkinControl* skin = Skin()) skin->SetAnim_Idle();
  move = MoveState::None;
  if (engine::Rigidbody* body = Body()) body->SetVelocity({0, body->Velocity().y});
}

void NuboMoveBase::OnNubo_Die() {
  isEnableInput = false;
  move = MoveState::None;
  jump = JumpState::None;
  if (engine::Rigidbody* body = Body()) body->SetVelocity({0, 0});
}

void NuboMoveBase::OnInput_Direction(DirectionState direction) {
  if (IsEnableInput()) Set_Direct(direction);
}
void NuboMoveBase::OnInput_MoveStart() {
  if (IsEnableInput()) Set_Moving();
}
void NuboMoveBase::OnInput_MoveStop() {
  // Not gated by IsEnableInput, so letting go still stops a hero whose input was switched off
  // while he moved.
  if (move == MoveState::Moving) Set_Stop();
}
void NuboMoveBase::OnInput_Jump() {
  if (IsEnableInput()) Set_Jump();
}

void NuboMoveBase::Leap(engine::Vec2 force, ForceMode mode) {
  jump = JumpState::Jumping;
  // Clearing the vertical speed first makes the leap equally strong from rest or from a fall;
  // after an impulse it would wipe the leap out.
  SetVelocityY(0);
  ApplyForce(force, mode);
}

void NuboMoveBase::Land(engine::Rigidbody& body) {
  jump = JumpState::None;
  if (move != MoveState::Moving) body.SetVelocity({0, 0});
  if (SkinControl* skin = Skin()) {
    if (move == MoveState::Moving)
      SetAnim_Move();
    else
      skin->SetAnim_Idle();
  }
}

void NuboMoveBase::Activate(bool on, float mass, float gravity, float linear) {
  SetEnabled(on);
  isEnableInput = on;
  move = MoveState::None;
  jump = JumpState::None;
  // Switching off resets the states but leaves the stored values and the body as they are.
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

void NuboMoveBase::SetVelocityY(float vy) {
  if (engine::Rigidbody* body = Body()) body->SetVelocity({body->Velocity().x, vy});
}

void NuboMoveBase::ApplyForce(engine::Vec2 force, ForceMode mode) {
  engine::Rigidbody* body = Body();
  if (!body) return;
  if (mode == ForceMode::Impulse)
    body->AddImpulse(force);
  else
    body->AddForce(force);
}

void NuboMoveBase::PlayJumpSound() const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipJump, 1);
}

}  // namespace nubo
