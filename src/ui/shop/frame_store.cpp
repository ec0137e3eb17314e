/*
 * Shows three stored amounts that count towards their new values, and the gun's icon. OnShow sets
 * the counters to the stored values, so opening starts no count. After that Update compares each
 * counter with UserData every frame and rewrites a text only when Step reports a change, so a
 * purchase needs no call to this header.
 */
#include "ui/shop/frame_store.h"

#include <cmath>
#include <string>

#include "data/user_data.h"
#include "engine/core/math.h"
#include "toolkit/ui/ui_time.h"
#include "ui/shop/shop_item.h"

namespace nubo {

void CountingNumber::Reset(int value) {
  shown = target = static_cast<float>(value);
  speed = 0;
}

// From 100 to 160 the speed is 60 per second: half a second shows 130, a full one 160. If the
// stored value changes on the way, the count starts again from the number shown, with a new
// one-second speed.
bool CountingNumber::Step(int stored, float dt) {
  bool changed = false;
  if (target != static_cast<float>(stored)) {
    target = static_cast<float>(stored);
    speed = target - shown;  // the whole change takes one second
    // From 5 to 6, or back, there is nothing to count through, so the number jumps.
    if (std::fabs(speed) == 1) {
      shown = target;
      return true;
    }
  }
  if (shown != target) {
    // The speed is negative when counting down; the step needs its size only.
    shown = engine::MoveTowards(shown, target, std::fabs(speed) * dt);
    changed = true;
  }
  return changed;
}

int CountingNumber::Shown() const { return static_cast<int>(std::nearbyint(shown)); }

void FrameStore::Describe(engine::Fields& fields) {
  fields("txtCoin", txtCoin);
  fields("txtItemSuper", txtItemSuper);
  fields("txtItemGun", txtItemGun);
  fields("imgItemGun", imgItemGun);
  fields("defaultGun", defaultGun);
}

void FrameStore::OnShow() {
  ReloadGunIcon();
  coin.Reset(UserData::Coin());
  itemSuper.Reset(UserData::ItemSuper());
  itemGun.Reset(UserData::ItemGun());
  Write(txtCoin.Get(), coin);
  Write(txtItemSuper.Get(), itemSuper);
  Write(txtItemGun.Get(), itemGun);
}

void FrameStore::ReloadGunIcon() {
  if (!imgItemGun) return;
  const GunScriptable* gun = UserData::GunSelect();
  if (!gun) gun = defaultGun.Get();
  // With neither gun available the icon keeps its present sprite.
  if (!gun) return;
  imgItemGun->SetSprite(ShopSprite(GetEngine(), gun->Icon()));
  imgItemGun->SetPreserveAspect(true);
}

void FrameStore::Update() {
  const float dt = UiDeltaTime(true);
  if (coin.Step(UserData::Coin(), dt)) Write(txtCoin.Get(), coin);
  if (itemSuper.Step(UserData::ItemSuper(), dt)) Write(txtItemSuper.Get(), itemSuper);
  if (itemGun.Step(UserData::ItemGun(), dt)) Write(txtItemGun.Get(), itemGun);
}

void FrameStore::Write(engine::UiText* text, const CountingNumber& number) {
  if (text) text->SetText(std::to_string(number.Shown()));
}

}  // namespace nubo
