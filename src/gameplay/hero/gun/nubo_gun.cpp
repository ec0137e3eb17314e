/*
 * Turns the fire input into bullets, at most one shot for each reload. OnInput_Fire checks input,
 * reload and price, calls the kind's Firing, and charges the reload and the coins only when
 * something was fired. Firing builds on ShotPosition, Spawn and Fired; Spawn asks an inactive copy
 * of the template whether the place is free before it takes a bullet from the pool. Init has to
 * come first: without a hero the input counts as off.
 */
#include "gameplay/hero/gun/nubo_gun.h"

#include <algorithm>

#include "data/gun_scriptable.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/bullet_pooling.h"
#include "gameplay/hero/gun/hero_bullet.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/skin/skin_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void NuboGun::Describe(engine::Fields& f) {
  f("clipFire", clipFire);
  f("coinValue", coinValue);
  f("isEnableInput", isEnableInput);
  f("delayFire", delayFire);
}

// A negative reload would push timeDelay further below 0 with each shot.
void NuboGun::OnCreate() { delayFire = std::max(0.f, delayFire); }

void NuboGun::Init(nubo::NuboControl* nubo, SkinControl* skin, GunScriptable* data) {
  nuboControl = nubo;
  skinControl = skin;
  gunData = data;
}

BulletPooling* NuboGun::GetBulletPooling() const { return Find<BulletPooling>(); }

engine::Vec2 NuboGun::GunPoint() const { return skinControl ? skinControl->GunPoint() : Position(); }

std::string NuboGun::Icon() const { return gunData ? gunData->Icon() : std::string(); }

// Without game properties a shot is neither free nor affordable, so IsEnableInput stays false.
bool NuboGun::IsFreeFire() const {
  const GameProperties* properties = nuboControl ? nuboControl->GetGameProperties() : nullptr;
  return properties && properties->GunFreeFire();
}

bool NuboGun::IsBuyBullet() const {
  const GameProperties* properties = nuboControl ? nuboControl->GetGameProperties() : nullptr;
  return properties && properties->TotalCoin() >= coinValue;
}

bool NuboGun::IsEnableInput() const {
  return nuboControl && nuboControl->IsEnableInput() && isEnableInput && (IsFreeFire() || IsBuyBullet());
}

void NuboGun::Set_FreeFire(bool on) {
  if (GameProperties* properties = nuboControl ? nuboControl->GetGameProperties() : nullptr)
    properties->SetData_GunFreeFire(on);
}

void NuboGun::Set_FreeFire_OneLevel(bool on) {
  if (GameProperties* properties = nuboControl ? nuboControl->GetGameProperties() : nullptr)
    properties->SetData_GunFreeFire_OneLevel(on);
}

// Counting stops at the first value of 0 or less, so the remainder is never more than one frame.
void NuboGun::Update() {
  if (nuboControl && nuboControl->IsDie()) return;
  if (timeDelay > 0) timeDelay -= GetEngine().GetTime().deltaTime;
}

void NuboGun::OnInput_Fire() {
  if (!IsEnableInput() || timeDelay > 0) return;
  // A fully blocked shot leaves here, before reload, sound and price, and can be tried again at
  // once. After a hit on the reload with delayFire 1 and timeDelay -0.2, the next wait is 0.8.
  if (!Firing()) return;
  // What is left below 0 carries over, so that the rate holds.
  timeDelay += delayFire;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipFire, 1);
  if (!IsFreeFire())
    if (GameProperties* properties = nuboControl->GetGameProperties()) properties->Add_Coin(-coinValue);
}

void NuboGun::OnNubo_Die() {
  timeDelay = 0;
  isEnableInput = false;
  ToDefault();
}

void NuboGun::ToDefault() {
  if (BulletPooling* pool = GetBulletPooling()) pool->ClearBullet();
}

// Calls the pool directly, as ToDefault may be overridden, and before the object that leads to it
// is destroyed.
void NuboGun::Set_Destroy() {
  if (BulletPooling* pool = GetBulletPooling()) pool->ClearBullet();
  GetObject().Destroy();
}

bool NuboGun::FacingLeft() const {
  const INuboMove* move = nuboControl ? nuboControl->NuboMove() : nullptr;
  return move && move->Direct() == DirectionState::Left;
}

// Gun point (10, 2) and point (0.5, 0.1) give (10.5, 2.1) facing right and (9.5, 2.1) facing left.
engine::Vec2 NuboGun::ShotPosition(engine::Vec2 point) const {
  return GunPoint() + engine::Vec2{FacingLeft() ? -point.x : point.x, point.y};
}

HeroBullet* NuboGun::Probe(const std::string& bulletTemplate) {
  if (probe_ && probePath_ == bulletTemplate) return probe_.Get();
  probePath_ = bulletTemplate;
  std::string error;
  prefab_ = GetEngine().Assets().Prefabs().Load(bulletTemplate, error);
  if (!prefab_) {
    GetEngine().Log().Error("The gun's bullet cannot be loaded: " + error);
    return nullptr;
  }
  // The copy sits under an inactive holder, so that it never flies nor touches anything.
  engine::Object& holder = GetEngine().CreateObject("BulletTemplate", &GetObject());
  // Switched off before the copy is made, so the copy is not active even for a moment.
  holder.SetActive(false);
  engine::Object* copy = GetEngine().Assets().Prefabs().Instantiate(*prefab_, &holder, error);
  probe_ = copy ? copy->Find<HeroBullet>() : nullptr;
  if (!probe_) GetEngine().Log().Error("The gun's bullet template has no bullet: " + bulletTemplate);
  return probe_.Get();
}

// Probe runs first because it loads prefab_, which the pool needs. The caller still has to Init
// the bullet.
HeroBullet* NuboGun::Spawn(const std::string& bulletTemplate, engine::Vec2 position, float rotation) {
  HeroBullet* probe = Probe(bulletTemplate);
  BulletPooling* pool = GetBulletPooling();
  if (!probe || !pool || !prefab_ || !probe->CheckCreate_Bullet(position, rotation)) return nullptr;
  return pool->Pooling_Create(*prefab_, position, rotation);
}

// Hands `any` back unchanged, so that Firing can end with it.
bool NuboGun::Fired(bool any) {
  if (any && skinControl) skinControl->SetAnim_Shoot();
  return any;
}

}  // namespace nubo
