/*
 * Moves the hero on land by stepping jump from None to Jumping, Droping and back to None as Update
 * reads the body's vertical speed. Bumps against ground overhead take a second path:
 * OnCollisionEnter only collects them, and LateUpdate ends the jump once and hits a single box.
 * The collected list is emptied on room change and death, so no bump carries over.
 */
#include "gameplay/hero/nubo_move_walk.h"

#include <limits>

#include "data/hack_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/i_ground.h"
#include "gameplay/objects/box/i_box.h"

namespace nubo {

namespace {
/// Vertical speeds are compared as floats: a double -0.01 would count the set-down speed as landed.
constexpr float kFallSpeed = -0.01f;
/// The push down that ends a jump against a ceiling.
constexpr float kHeadBumpImpulse = 1;
}  // namespace

void NuboMoveWalk::Describe(engine::Fields& f) {
  NuboMoveBase::Describe(f);
  f("moveVelocity", moveVelocity);
  f("jumpForce", jumpForce);
  f("jumpAttackForce", jumpAttackForce);
}

void NuboMoveWalk::OnNuboChangeMap_Active() {
  using HackSettings::NuboValue;
  moveVelocity = HackSettings::Get(NuboValue::MoveVelocity);
  jumpForce = HackSettings::Get(NuboValue::MoveJumpForce);
  jumpAttackForce = HackSettings::Get(NuboValue::MoveJumpAttackForce);
  Activate(true, HackSettings::Get(NuboValue::MoveMass), HackSettings::Get(NuboValue::MoveGravity),
           HackSettings::Get(NuboValue::MoveLinear));
  groundColliders.clear();
}

void NuboMoveWalk::OnNuboChangeMap_Deactive() {
  Activate(false, rigiMass, rigiGravity, rigiLinear);
  groundColliders.clear();
}

void NuboMoveWalk::OnNubo_Die() {
  NuboMoveBase::OnNubo_Die();
  groundColliders.clear();
}

void NuboMoveWalk::SetAnim_Move() {
  if (SkinControl* skin = Skin()) skin->SetAnim_Run();
}

void NuboMoveWalk::Set_Jump() {
  if (IsDie() || jump != JumpState::None) return;
  if (SkinControl* skin = Skin()) skin->SetAnim_Jump();
  jump = JumpState::Jumping;
  PlayJumpSound();
  // With the default force 900 and mass 50 the impulse adds 900 / 50 = 18 units per second upward.
  ApplyForce({0, jumpForce}, ForceMode::Impulse);
}

void NuboMoveWalk::Set_Jump(engine::Vec2 force, ForceMode mode) {
  // Unlike the plain jump this also works while falling, which a bounce off an enemy needs. Leap
  // drops the fall speed first, so the default 450 gives 9 units per second upward from any
  // height.
  if (IsDie() || jump == JumpState::Jumping) return;
  if (SkinControl* skin = Skin()) skin->SetAnim_Jump();
  Leap(force, mode);
}

void NuboMoveWalk::OnAttackJump_Enemy() { Set_Jump({0, jumpAttackForce}, ForceMode::Impulse); }

void NuboMoveWalk::Update() {
  if (IsDie()) return;
  engine::Rigidbody* body = Body();
  if (!body) return;
  const engine::Vec2 v = body->Velocity();
  SkinControl* skin = Skin();
  switch (jump) {
    case JumpState::None:
      if (v.y < kFallSpeed) {
        jump = JumpState::Droping;
        if (skin) skin->SetAnim_Falling();
      }
      break;
    case JumpState::Jumping:
      if (v.y <= 0) {
        // At the top the speed may be exactly 0, which the Droping case would take for landed.
        // Setting it to kFallSpeed fails that case's strict test, so he keeps falling until the
        // ground stops him.
        body->SetVelocity({v.x, kFallSpeed});
        jump = JumpState::Droping;
        if (skin) skin->SetAnim_Falling();
      }
      break;
    case JumpState::Droping:
      if (v.y > kFallSpeed) Land(*body);
      break;
  }
}

void NuboMoveWalk::OnCollisionEnter(const engine::Collision& hit) {
  // Only a rising hero can bump his head, and the Enabled test keeps bumps out while this model is
  // off.
  if (!Enabled() || IsDie() || jump != JumpState::Jumping) return;
  if (!IsGround(hit)) return;
  // Accepts flat floors and ceilings only; walls and slanted contacts have a sideways normal.
  if (hit.normal.y == 0 || hit.normal.x != 0) return;
  const NuboPropeties* props = Propeties();
  const engine::BoxCollider* box = props ? props->Collider2d() : nullptr;
  const float offsetY = box ? box->Offset().y * GetObject().LocalScale().y : 0;
  const float top = Position().y + offsetY + (props ? props->Height() : 0) * 0.5f;
  // Keeps contacts at or above the collider's top edge. With centre y 2, no offset and height 1,
  // the top is 2.5, so a point at 2.5 counts and one at 2.4 does not.
  if (hit.point.y < top) return;
  engine::Object& ground = hit.collider.GetObject().Find<IGround>() ? hit.collider.GetObject() : hit.other;
  groundColliders.push_back(&ground);
}

void NuboMoveWalk::LateUpdate() {
  if (IsDie() || groundColliders.empty()) return;
  jump = JumpState::Droping;
  if (SkinControl* skin = Skin()) skin->SetAnim_Falling();
  // From vertical speed 0 and the default mass 50 this gives -1 / 50 = -0.02, below kFallSpeed, so
  // the next Update does not take the stop at the ceiling for a landing.
  ApplyForce({0, -kHeadBumpImpulse}, ForceMode::Impulse);
  IBox* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  const engine::Vec2 here = Position();
  for (const auto& ground : groundColliders) {
    // The ground may have been destroyed since the collision.
    if (!ground) continue;
    IBox* box = ground->Find<IBox>();
    if (!box) continue;
    const float d = engine::Vec2::Distance(ground->Position(), here);
    // Of several boxes bumped at once only the nearest is hit; on a tie the one collected first
    // wins.
    if (d < best) {
      best = d;
      nearest = box;
    }
  }
  // Emptied before the box reacts, so whatever the reaction adds or clears does not meet the old
  // bumps.
  groundColliders.clear();
  if (nearest)
    if (NuboControl* nubo = Nubo()) nearest->OnPlayer_Collide(*nubo);
}

}  // namespace nubo
