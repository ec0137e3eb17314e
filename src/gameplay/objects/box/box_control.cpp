/*
 * Drives a box from the hero's bump to its reward. OnPlayer_Collide chooses by box type between a
 * lift and a break; either one sets the state to Vibrant, strikes what stands on the box and runs
 * a routine that moves it. The lift gives its reward at the top and settles the state on landing:
 * Normal can be bumped again, None is spent. A break ends with the box destroyed. Contacts that
 * begin or end during Vibrant are ignored, so they cannot change the lists while AttackAll walks
 * them.
 */
#include "gameplay/objects/box/box_control.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemy_control.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/box/box_effect_manager.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/objects/item_super.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void BoxControl::Describe(engine::Fields& fields) {
  fields("boxType", boxType);
  fields("clipVibrant", clipVibrant);
  fields("clipExplode", clipExplode);
  fields("clipItemShow", clipItemShow);
  fields("materialDestroy", materialDestroy);
  fields("spriteNormal", spriteNormal);
  fields("spriteDisable", spriteDisable);
  fields("renderDisableColor", renderDisableColor);
  fields("isFake", isFake);
  fields("spriteFake", spriteFake);
  fields("isShow", isShow);
  fields("rewardItem", rewardItem);
  fields("rewardCoin", rewardCoin);
  fields("rewardScore", rewardScore);
}

void BoxControl::OnCreate() {
  OnValidate();
  // A hidden box is there to be found: solid from below only, and unseen until bumped.
  if (!isShow)
    if (engine::SpriteRenderer* r = Render()) r->SetColor(r->GetColor().WithAlpha(0));
}

void BoxControl::OnValidate() {
  rewardCoin = std::max(rewardCoin, 0);
  rewardScore = std::max(rewardScore, 0);
}

void BoxControl::Init(MapControl& map) { mapControl = &map; }
void BoxControl::SetMap(MapControl* map) { mapControl = map; }

engine::SpriteRenderer* BoxControl::Render() const {
  if (!render) render = Find<engine::SpriteRenderer>();
  return render.Get();
}

engine::BoxCollider* BoxControl::Collider() const {
  if (!collider) collider = Find<engine::BoxCollider>();
  return collider.Get();
}

engine::Vec2 BoxControl::Position() const {
  const engine::BoxCollider* box = Collider();
  // The collider's centre rather than the object's origin; rewards, score and the burst appear
  // there.
  return GetObject().Position() + (box ? box->Offset() : engine::Vec2{});
}

void BoxControl::OnCollisionEnter(const engine::Collision& hit) {
  if (state != BoxState::Vibrant) bump.OnCollisionEnter(hit);
}

void BoxControl::OnCollisionExit(const engine::Collision& hit) {
  if (state != BoxState::Vibrant) bump.OnCollisionExit(hit);
}

void BoxControl::PlayClip(const engine::AudioClip& clip) const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1);
}

void BoxControl::OnPlayer_Collide(NuboControl& nubo) {
  // Remembered so that AttackAll can credit the creeps it hits to this hero.
  nuboVibrant = &nubo;
  switch (boxType) {
    case nubo::BoxType::Item:
      if (state == BoxState::Normal) {
        PlayClip(clipItemShow);
        SetState_Vibrant();
      } else if (state == BoxState::None) {
        // A spent box still sounds when bumped but does not move; a bump during the lift is
        // silent.
        PlayClip(clipVibrant);
      }
      break;
    case nubo::BoxType::Coin:
      if (state == BoxState::Normal)
        SetState_Vibrant();
      else if (state == BoxState::None)
        PlayClip(clipVibrant);
      break;
    case nubo::BoxType::Normal: {
      const NuboPropeties* body = nubo.GetNuboPropeties();
      // Only a Super body breaks the box; with another body state, or no NuboPropeties, it just
      // lifts.
      if (body && body->GetBodyState() == BodyState::Super) {
        PlayClip(clipExplode);
        SetState_Explode();
      } else {
        PlayClip(clipVibrant);
        SetState_Vibrant();
      }
      break;
    }
  }
}

void BoxControl::SetState_Vibrant() {
  // Ignores a bump during a lift, which would otherwise start a second routine that takes the
  // raised position as home.
  if (state != BoxState::Normal) return;
  state = BoxState::Vibrant;
  // The first bump reveals a hidden box for good: it turns opaque and, no longer using its
  // effector, solid from every side.
  if (!isShow) {
    isShow = true;
    if (engine::SpriteRenderer* r = Render()) r->SetColor(r->GetColor().WithAlpha(1));
    if (auto* effector = Find<engine::PlatformEffector>()) effector->SetEnabled(false);
    if (engine::BoxCollider* box = Collider()) box->SetUsedByEffector(false);
  }
  bump.AttackAll(nuboVibrant.Get());
  Run(Animation_Vibrant());
}

engine::Routine BoxControl::Animation_Vibrant() {
  // Taken before the lift, so the box returns exactly to its start; 0.4 up and 0.4 down at 4 units
  // a second take about 0.2 seconds.
  const engine::Vec2 home = GetObject().Position();
  co_await BoxBump::MoveTo(&GetObject(), home + engine::Vec2{0, VIBRANT_FORCE}, VIBRANT_VELOCITY);
  OnVibrant_Up();
  co_await BoxBump::MoveTo(&GetObject(), home, VIBRANT_VELOCITY);
  OnVibrant_Down();
}

void BoxControl::OnVibrant_Up() {
  if (boxType == nubo::BoxType::Item) {
    switch (rewardItem) {
      case ItemType::Super:
        ItemManager::OnCreate_ItemSuper(Position(), false);
        break;
      case ItemType::Mega:
        ItemManager::OnCreate_ItemMega(Position());
        break;
      case ItemType::Gun:
        ItemManager::OnCreate_ItemGun(Position());
        break;
    }
  } else if (boxType == nubo::BoxType::Coin && numberCoin < rewardCoin) {
    // With rewardCoin 5, bumps one to five each give a coin, and the landing after the fifth finds
    // none left and spends the box.
    ++numberCoin;
    if (CoinAnimation* coin = CoinManager::OnCreate_Coin(1, 0, Position())) coin->SetAnimationReward();
  }
}

void BoxControl::OnVibrant_Down() {
  // Plain boxes can be lifted again and again, coin boxes until the last coin is out, item boxes
  // once.
  const bool coinsLeft = boxType == nubo::BoxType::Coin && numberCoin < rewardCoin;
  if (boxType == nubo::BoxType::Normal || coinsLeft) {
    state = BoxState::Normal;
    if (boxType == nubo::BoxType::Normal) Disable_FakeImage();
  } else {
    state = BoxState::None;
    if (engine::SpriteRenderer* r = Render()) {
      if (spriteDisable) r->SetSprite(spriteDisable.Get());
      r->SetColor(renderDisableColor);
    }
    // Paid once per box, because None blocks any later lift.
    AddScore();
    Disable_FakeImage();
  }
  nuboVibrant.Reset();
}

void BoxControl::Disable_FakeImage() {
  if (!isFake) return;
  isFake = false;
  if (engine::SpriteRenderer* r = Render(); r && spriteDisable) r->SetSprite(spriteDisable.Get());
}

void BoxControl::SetState_Explode() {
  if (state != BoxState::Normal) return;
  state = BoxState::Vibrant;
  // Vibrant is set before this, so contacts that end as the collider goes off do not empty the
  // lists AttackAll is about to read.
  if (engine::BoxCollider* box = Collider()) box->SetEnabled(false);
  bump.AttackAll(nuboVibrant.Get());
  Run(Animation_Explode());
}

engine::Routine BoxControl::Animation_Explode() {
  co_await BoxBump::MoveTo(&GetObject(), GetObject().Position() + engine::Vec2{0, EXPLODE_FORCE},
                           EXPLODE_VELOCITY);
  state = BoxState::None;
  AddScore();
  BoxEffectManager::OnCreate_DestroyEffect(Position(), materialDestroy);
  // Comes last, because the score and the burst still need the box's position.
  GetObject().Destroy();
}

void BoxControl::AddScore() {
  MapControl* map = mapControl.Get();
  GameControl* control = map ? map->GameControl() : nullptr;
  // Without a map, game control or properties the score is dropped and the box carries on.
  if (GameProperties* properties = control ? control->GetGameProperties() : nullptr)
    properties->Add_Score(Position(), rewardScore);
}

}  // namespace nubo
