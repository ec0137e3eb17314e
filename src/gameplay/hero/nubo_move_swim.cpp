/*
 * Moves the hero under water by stepping jump from None on the bottom to Jumping while he rises,
 * Droping while he sinks, and back to None. Strokes start a rise, and Update reads the body's
 * vertical speed to make the other steps, at most one a frame. Velocity depends on jump, so a new
 * state changes the speed only at the next Set_Moving.
 */
#include "gameplay/hero/nubo_move_swim.h"

#include "data/hack_settings.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/skin/skin_control.h"

namespace nubo {

namespace {
/// Vertical speeds are compared as floats, as on land.
constexpr float kSinkSpeed = -0.01f;
}  // namespace

void NuboMoveSwim::Describe(engine::Fields& f) {
  NuboMoveBase::Describe(f);
  f("effectSwim", effectSwim);
  f("delayJump", delayJump);
  f("moveVelocityWalk", moveVelocityWalk);
  f("moveVelocitySwim", moveVelocitySwim);
  f("jumpForce", jumpForce);
}

void NuboMoveSwim::OnNuboChangeMap_Active() {
  using HackSettings::NuboValue;
  moveVelocityWalk = HackSettings::Get(NuboValue::SwimVelocityWalk);
  moveVelocitySwim = HackSettings::Get(NuboValue::SwimVelocitySwim);
  jumpForce = HackSettings::Get(NuboValue::SwimJumpForce);
  if (effectSwim) effectSwim->SetActive(true);
  Activate(true, HackSettings::Get(NuboValue::SwimMass), HackSettings::Get(NuboValue::SwimGravity),
           HackSettings::Get(NuboValue::SwimLinear));
}

void NuboMoveSwim::OnNuboChangeMap_Deactive() {
  if (effectSwim) effectSwim->SetActive(false);
  // The body values only fill the parameters, as Activate returns before using them when switching
  // off.
  Activate(false, rigiMass, rigiGravity, rigiLinear);
}

void NuboMoveSwim::SetAnim_Move() {
  if (SkinControl* skin = Skin()) skin->SetAnim_Walk();
}

void NuboMoveSwim::Stroke(engine::Vec2 force, ForceMode mode) {
  // Checked before Leap sets Jumping; a sinking hero already has the swimming animation.
  if (jump == JumpState::None)
    if (SkinControl* skin = Skin()) skin->SetAnim_Swim();
  Leap(force, mode);
}

void NuboMoveSwim::Set_Jump() {
  // A stroke may start while sinking, but not while rising or within delayJump of the last one.
  if (IsDie() || jump == JumpState::Jumping || timDelayJump > 0) return;
  timDelayJump = delayJump;
  PlayJumpSound();
  Stroke({0, jumpForce}, ForceMode::Impulse);
}

void NuboMoveSwim::Set_Jump(engine::Vec2 force, ForceMode mode) {
  // A push from other code ignores the stroke delay and does not restart it.
  if (IsDie() || jump == JumpState::Jumping) return;
  Stroke(force, mode);
}

void NuboMoveSwim::Update() {
  if (IsDie()) return;
  if (timDelayJump > 0) timDelayJump -= GetEngine().GetTime().deltaTime;
  engine::Rigidbody* body = Body();
  if (!body) return;
  const engine::Vec2 v = body->Velocity();
  SkinControl* skin = Skin();
  switch (jump) {
    case JumpState::None:
      if (v.y < kSinkSpeed) {
        jump = JumpState::Droping;
        if (skin) skin->SetAnim_Swim();
      }
      break;
    case JumpState::Jumping:
      if (v.y < 0) jump = JumpState::Droping;
      break;
    case JumpState::Droping:
      // Rest means a speed of exactly 0, so a slow sink of -0.005 does not land him.
      if (v.y == 0) Land(*body);
      break;
  }
}

}  // namespace nubo
