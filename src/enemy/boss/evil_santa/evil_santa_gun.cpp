/*
 * Turns the boss's attack timer into throws, in a cycle of several items and then one flask. An
 * attack picks its animation and passes it two callbacks: the first puts a projectile in the hand,
 * the second releases it. Between the two the projectile is held in a current reference, which is
 * cleared on release so that later clean-up leaves a flying one alone. Both callbacks check the
 * fight again, because it can end in the middle of the animation. Items are taken from and
 * returned to a pool, while flasks are made and destroyed one by one.
 */
#include "enemy/boss/evil_santa/evil_santa_gun.h"

#include "enemy/boss/boss_gun.h"
#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_item.h"
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_poison.h"
#include "enemy/boss/evil_santa/evil_santa_skin.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

void EvilSantaGun::Describe(engine::Fields& fields) {
  fields("bossControl", bossControl);
  fields("bulletItemTemplate", bulletItemTemplate);
  fields("bulletPoisonTemplate", bulletPoisonTemplate);
  fields("delayAttack", delayAttack);
  fields("itemVelocity", itemVelocity);
  fields("itemVvelocityAcceleration", itemVvelocityAcceleration);
  fields("itemOutCameraSpace", itemOutCameraSpace);
  fields("itemMaxPooling", itemMaxPooling);
  fields("numberItem", numberItem);
}

void EvilSantaGun::Init(MapControl& room, float left, float right) {
  camLeft = left;
  camRight = right;
  const TiledControl* tiles = room.Tiled();
  // The top of the room is the tile rectangle's y plus its height: y 0 and height 12 give 12.
  // Without tiles the gun's own height stands in.
  mapTop = tiles ? tiles->Rect().y + tiles->Rect().h : Position().y;
  isActive = false;
  timeDelayAttack = delayAttack;
  // A new fight starts the cycle from its first item, wherever the last fight left off.
  currentNumberItem = 0;
}

void EvilSantaGun::Update_DelayAttack() {
  // The timer also runs down during an attack, but IE_Attack sets it anew at the end, so the pause
  // is counted from there.
  if (timeDelayAttack > 0) timeDelayAttack -= GetEngine().GetTime().deltaTime;
}

void EvilSantaGun::Set_Attack() {
  if (!isActive) Run(IE_Attack());
}

engine::Routine EvilSantaGun::IE_Attack() {
  isActive = true;
  EvilSantaControl* boss = bossControl.Get();
  EvilSantaSkin* skin = boss ? boss->SantaSkin() : nullptr;
  float length = 0;
  // With numberItem at 2 the count goes 0 to 1 and 1 to 2 with items, then the third attack throws
  // a flask and resets it to 0. The count moves when the attack starts, so a throw that is called
  // off still uses up its turn. A numberItem of 0 gives flasks alone.
  if (currentNumberItem < numberItem) {
    ++currentNumberItem;
    if (skin) length = skin->SetAnim_Attack1([this] { OnCreate_Item(); }, [this] { OnThow_Item(); });
  } else {
    currentNumberItem = 0;
    if (skin) length = skin->SetAnim_Attack2([this] { OnCreate_Poison(); }, [this] { OnThow_Poison(); });
  }
  // Without a skin the length stays 0 and no callback was handed over, so the attack ends with
  // nothing thrown.
  co_await engine::Seconds(length);
  isActive = false;
  timeDelayAttack = delayAttack;
}

bool EvilSantaGun::CanThrow() const {
  const EvilSantaControl* boss = bossControl.Get();
  const NuboControl* hero = boss ? boss->Nubo() : nullptr;
  return boss && boss->IsFighting() && hero && hero->IsPlaying();
}

engine::Object* EvilSantaGun::FirePoint() const {
  const EvilSantaControl* boss = bossControl.Get();
  const EvilSantaSkin* skin = boss ? boss->SantaSkin() : nullptr;
  return skin ? skin->FirePoint() : nullptr;
}

void EvilSantaGun::OnCreate_Item() {
  // An item already in the hand is kept; taking another would overwrite the only reference to it.
  if (!CanThrow() || currentBulletItem) return;
  engine::Object* hand = FirePoint();
  if (!hand) return;
  currentBulletItem = Pooling_Create(*hand);
}

void EvilSantaGun::OnThow_Item() {
  if (!CanThrow()) {
    // The fight ended or the hero stopped playing after the item was picked up, so it goes back to
    // the pool unthrown.
    SetDestroyBullet();
    return;
  }
  const EvilSantaControl* boss = bossControl.Get();
  const NuboControl* hero = boss->Nubo();
  const engine::Vec2 at = currentBulletItem ? currentBulletItem->Position() : boss->Position();
  // Straight ahead when the hero stands behind; a hero level with the boss is aimed at.
  const float heroX = hero->Position().x, x = boss->Position().x;
  // Facing left at x 10, a hero at 12 is behind and the throw goes straight ahead at the item's
  // own height; a hero at exactly 10 is not behind and is aimed at.
  const bool behind = boss->Direction() == DirectionState::Left ? heroX > x : heroX < x;
  if (behind) {
    const float reach =
        boss->Direction() == DirectionState::Right ? BossGun::kStraightReach : -BossGun::kStraightReach;
    OnThow_Item({at.x + reach, at.y});
  } else {
    OnThow_Item(hero->Position());
  }
}

void EvilSantaGun::OnThow_Item(engine::Vec2 taget) {
  EvilSantaGunBulletItem* item = currentBulletItem.Get();
  const EvilSantaControl* boss = bossControl.Get();
  if (!item || !boss) return;
  engine::Object& object = item->GetObject();
  // Moved from the hand to the boss's own parent, the item no longer follows the hand or the boss.
  // Its scale is set again because it now counts against a different parent.
  object.SetParent(boss->GetObject().Parent());
  object.SetLocalScale({1, 1});
  // The flight limits lie outside the arena: edges at 0 and 20 with a space of 2 give -2 and 22,
  // and a room top of 12 gives 14.
  item->Run(this, taget, itemVelocity, itemVvelocityAcceleration, camLeft - itemOutCameraSpace,
            camRight + itemOutCameraSpace, mapTop + itemOutCameraSpace);
  // Letting go here keeps SetDestroyBullet from pulling a flying item back and frees the hand for
  // the next one.
  currentBulletItem.Reset();
}

void EvilSantaGun::OnCreate_Poison() {
  if (!CanThrow() || currentBulletPoison) return;
  engine::Object* hand = FirePoint();
  if (!hand) return;
  engine::Object* made = GetEngine().Assets().Prefabs().Instantiate(bulletPoisonTemplate, hand);
  EvilSantaGunBulletPoison* flask = made ? made->Find<EvilSantaGunBulletPoison>() : nullptr;
  if (!flask) {
    GetEngine().Log().Error("The winter boss's flask cannot be made from " + bulletPoisonTemplate);
    // A prefab that was made but holds no flask component would otherwise stay hanging on the
    // hand.
    if (made) made->Destroy();
    return;
  }
  made->SetLocalScale({1, 1});
  made->SetLocalPosition({0, 0});
  made->SetActive(true);
  flask->Init();
  currentBulletPoison = flask;
}

void EvilSantaGun::OnThow_Poison() {
  if (!CanThrow()) {
    SetDestroyBullet();
    return;
  }
  EvilSantaGunBulletPoison* flask = currentBulletPoison.Get();
  // The boss needs no null test of its own, as CanThrow returned true only with a boss present.
  EvilSantaControl* boss = bossControl.Get();
  if (!flask) return;
  engine::Object& object = flask->GetObject();
  object.SetParent(boss->GetObject().Parent());
  object.SetLocalScale({1, 1});
  flask->Run(*boss);
  currentBulletPoison.Reset();
}

void EvilSantaGun::SetDestroyBullet() {
  if (EvilSantaGunBulletItem* item = currentBulletItem.Get()) Pooling_Destroy(*item);
  if (EvilSantaGunBulletPoison* flask = currentBulletPoison.Get()) flask->GetObject().Destroy();
  // Both references are cleared after use, so a second call finds nothing and does nothing.
  currentBulletItem.Reset();
  currentBulletPoison.Reset();
}

EvilSantaGunBulletItem* EvilSantaGun::Pooling_Create(engine::Object& firePoint) {
  // The item is placed at the fire point as its child, and Init then clears what an earlier flight
  // left on it.
  EvilSantaGunBulletItem* bullet =
      trashBullet.Take(GetEngine(), bulletItemTemplate, &firePoint, firePoint.Position());
  if (bullet) bullet->Init();
  return bullet;
}

void EvilSantaGun::Pooling_Destroy(EvilSantaGunBulletItem& bullet) {
  trashBullet.Give(bullet, GetObject(), itemMaxPooling);
}

}  // namespace nubo
