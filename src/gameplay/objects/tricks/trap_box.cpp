/*
 * Takes a trick box through a bump. Contacts reach bump only in the Normal state; OnPlayer_Collide
 * then runs Animation_Vibrant, which sets the Vibrant state, drops any disguise, strikes what is
 * on the box, and moves it up and back. Events fired along the way let other components add the
 * trick. The routine never leaves Vibrant by itself: SetState_Normal, SetState_None or a new
 * Init_Troll must do that.
 */
#include "gameplay/objects/tricks/trap_box.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/hero/nubo_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void TrapBox::Describe(engine::Fields& fields) {
  fields("clipVibrant", clipVibrant);
  fields("spriteNormal", spriteNormal);
  fields("spriteDisable", spriteDisable);
  fields("colorNormal", colorNormal);
  fields("colorDisable", colorDisable);
  fields("isFake", isFake);
  fields("spriteFake", spriteFake);
  fields("isShow", isShow);
  fields("rewardCoin", rewardCoin);
  fields("rewardScore", rewardScore);
  fields("onInit", onInit);
  fields("onPlayerKich", onPlayerKich);
  fields("onVibrantUp", onVibrantUp);
  fields("onVibrantDown", onVibrantDown);
}

void TrapBox::OnCreate() {
  engine::SpriteRenderer* r = Render();
  if (!r) return;
  // Disguised as its honest cousin until the first bump.
  if (isFake && spriteFake) r->SetSprite(spriteFake.Get());
  // A hidden trick box is unseen, like a hidden box, until a bump finds it.
  if (!isShow) r->SetColor(r->GetColor().WithAlpha(0));
}

engine::SpriteRenderer* TrapBox::Render() const {
  if (!render) render = Find<engine::SpriteRenderer>();
  return render.Get();
}

engine::BoxCollider* TrapBox::Collider() const {
  if (!collider) collider = Find<engine::BoxCollider>();
  return collider.Get();
}

engine::Rigidbody* TrapBox::Body() const {
  if (!body) body = Find<engine::Rigidbody>();
  return body.Get();
}

engine::Vec2 TrapBox::Position() const { return BoxCentre(GetObject(), Collider()); }
engine::Vec2 TrapBox::Size() const { return BoxSize(GetObject(), Collider()); }

void TrapBox::Init_Troll() {
  // The state is reset before onInit fires, so a handler that changes it has the last word.
  state = BoxState::Normal;
  bump.Clear();
  onInit.Invoke();
}

void TrapBox::OnCollisionEnter(const engine::Collision& hit) {
  if (state == BoxState::Normal) bump.OnCollisionEnter(hit);
}

void TrapBox::OnCollisionExit(const engine::Collision& hit) {
  if (state == BoxState::Normal) bump.OnCollisionExit(hit);
}

void TrapBox::OnPlayer_Collide(NuboControl& nubo) {
  // Ignores a bump that comes during the lift or after the box is used up.
  if (state != BoxState::Normal) return;
  // Kept in a field because the routine takes no arguments; it is cleared when the box is back
  // down.
  nuboVibrant = &nubo;
  Run(Animation_Vibrant());
}

engine::Routine TrapBox::Animation_Vibrant() {
  // Closes the guard in OnPlayer_Collide and stops contacts from being passed to bump while the
  // box moves.
  state = BoxState::Vibrant;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipVibrant, 1);
  engine::SpriteRenderer* r = Render();
  if (isFake) {
    isFake = false;
    if (r && spriteNormal) r->SetSprite(spriteNormal.Get());
  }
  if (!isShow) {
    isShow = true;
    if (r) r->SetColor(colorNormal);
    // A platform effector makes a collider block from some sides only. Once the box is found it
    // gives this up and collides like a plain one.
    if (auto* effector = Find<engine::PlatformEffector>()) effector->SetEnabled(false);
    if (engine::BoxCollider* box = Collider()) box->SetUsedByEffector(false);
  }
  onPlayerKich.Invoke();
  // Strikes before the lift, while the contacts are still those of the box at rest.
  bump.AttackAll(nuboVibrant.Get());

  // Read once, so the way down ends where the way up began. At 0.4 units and 4 units per second
  // each way takes about 0.1 seconds.
  const engine::Vec2 home = GetObject().Position();
  co_await BoxBump::MoveTo(&GetObject(), home + engine::Vec2{0, VIBRANT_FORCE}, VIBRANT_VELOCITY);
  onVibrantUp.Invoke();
  co_await BoxBump::MoveTo(&GetObject(), home, VIBRANT_VELOCITY);
  // The box is home and the routine moves it no more, so a handler may free its body here without
  // the two working against each other.
  onVibrantDown.Invoke();
  nuboVibrant.Reset();
}

void TrapBox::SetState_None() {
  state = BoxState::None;
  if (engine::SpriteRenderer* r = Render()) {
    // Without a disabled sprite the box keeps its current one and only changes colour.
    if (spriteDisable) r->SetSprite(spriteDisable.Get());
    r->SetColor(colorDisable);
  }
}

void TrapBox::SetState_Normal() {
  state = BoxState::Normal;
  if (engine::SpriteRenderer* r = Render()) {
    if (spriteNormal) r->SetSprite(spriteNormal.Get());
    r->SetColor(colorNormal);
  }
}

}  // namespace nubo
