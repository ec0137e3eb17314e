/*
 * Carries a pooled item from hand-out to return. Init places it and starts the rise, OnRisen leads
 * to it being collectable, and a touch or a timer that runs out ends in Set_Destroy, which gives
 * it back to its ItemManager. The flag isEnable separates these stages: touches and the timer do
 * nothing while it is false. Because the same object is handed out again, Init resets what its
 * last life may have changed.
 */
#include "gameplay/objects/item_base.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/item_manager.h"

namespace nubo {

engine::BoxCollider* ItemBase::Collider() const {
  // Looked up on first use and then kept; while the reference is empty, each call searches again.
  if (!collider) collider = Find<engine::BoxCollider>();
  return collider.Get();
}

engine::Rigidbody* ItemBase::Body() const {
  if (!body) body = Find<engine::Rigidbody>();
  return body.Get();
}

engine::SpriteRenderer* ItemBase::Render() const {
  if (!render) render = GetObject().FindInChildren<engine::SpriteRenderer>(true);
  return render.Get();
}

NuboControl* ItemBase::Nubo() const {
  const ItemManager* pool = manager.Get();
  return pool ? pool->Nubo() : nullptr;
}

engine::Vec2 ItemBase::Position() const {
  const engine::BoxCollider* box = Collider();
  const engine::Vec2 offset = box ? box->Offset() : engine::Vec2{};
  const engine::Vec2 scale = GetObject().WorldScale();
  // The scale carries its sign, so a mirrored item mirrors its offset: 0.2 at scale -1 becomes
  // -0.2.
  return GetObject().Position() + engine::Vec2{offset.x * scale.x, offset.y * scale.y};
}

void ItemBase::Init(ItemManager& pool, int id, engine::Vec2 position) {
  manager = &pool;
  instanceID = id;
  isEnable = false;
  engine::Rigidbody* rb = Body();
  // The template's gravity, read once: an item sent back mid-rise holds 0, and must not keep it.
  if (!gravityKnown && rb) {
    gravityScale = rb->GravityScale();
    gravityKnown = true;
  }
  // Likewise its look: one sent back while blinking comes out whole.
  if (engine::SpriteRenderer* r = Render()) r->SetColor(r->GetColor().WithAlpha(1));
  GetObject().SetActive(true);
  GetObject().SetPosition(position);
  GetObject().SetLocalRotation(0);
  if (engine::BoxCollider* box = Collider()) box->SetEnabled(false);
  // With no gravity and no leftover speed, the rise is driven by the position alone.
  if (rb) {
    rb->SetGravityScale(0);
    rb->SetVelocity({});
  }
  Run(AnimationItem());
}

engine::Routine ItemBase::AnimationItem() {
  const engine::Vec2 top = GetObject().Position() + engine::Vec2{0, kRiseHeight};
  // The exact comparison can end because MoveTowards stops on the target instead of passing it. At
  // 60 frames a second a step is 0.05, so the 0.5 rise takes about ten frames.
  while (GetObject().Position() != top) {
    co_await engine::NextFrame();
    const float step = kRiseVelocity * GetEngine().GetTime().deltaTime;
    GetObject().SetPosition(engine::MoveTowards(GetObject().Position(), top, step));
  }
  if (engine::BoxCollider* box = Collider()) box->SetEnabled(true);
  if (engine::Rigidbody* rb = Body()) rb->SetGravityScale(gravityScale);
  OnRisen();
}

void ItemBase::Rigi2D_AddForce(engine::Vec2 force, ItemForceMode mode) {
  engine::Rigidbody* rb = Body();
  if (!rb) return;
  if (mode == ItemForceMode::Impulse)
    rb->AddImpulse(force);
  else
    rb->AddForce(force);
}

void ItemBase::OnTouch(const engine::Collision& hit) {
  // Contacts that begin and contacts that last both come here, so a hero already touching the item
  // collects it once it is enabled. Set_Destroy clears the flag, so a further contact pays
  // nothing.
  if (!isEnable) return;
  NuboControl* nubo = hit.other.Find<NuboControl>();
  if (!nubo || !nubo->IsPlaying()) return;
  GiveTo(*nubo);
  if (GameProperties* properties = nubo->GetGameProperties()) properties->Add_Score(Position(), RewardScore);
  Set_Destroy();
}

void ItemBase::Set_Destroy() {
  isEnable = false;
  // A rise or wake-up still in progress would otherwise enable the item again while it lies in the
  // pool.
  StopAllRoutines();
  if (ItemManager* pool = manager.Get())
    pool->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

void ItemTimed::OnRisen() {
  ItemBase::OnRisen();
  timeLife = lifeTime;
  // Zero makes the first blink fall on the very frame the life drops below three seconds.
  timeChangeColor = 0;
}

void ItemTimed::Update() {
  if (!isEnable) return;
  const float dt = GetEngine().GetTime().deltaTime;
  timeLife -= dt;
  if (timeLife < kBlinkTime) {
    timeChangeColor -= dt;
    if (timeChangeColor <= 0) {
      timeChangeColor = kBlinkStep;
      if (engine::SpriteRenderer* r = Render()) {
        // The current alpha is the blink's only state: 1 turns to 0.5 and anything lower back to
        // 1.
        const bool whole = r->GetColor().a >= 1;
        r->SetColor(engine::Color::White().WithAlpha(whole ? kBlinkAlpha : 1));
      }
    }
  }
  if (timeLife <= 0) Set_Destroy();
}

}  // namespace nubo
