/*
 * Hands out bullets and takes them back, holding live ones in one list and ended ones in another.
 * A bullet goes from Pooling_Create through its own Init and flight to Pooling_Destroy, which
 * keeps or destroys it. Update slowly destroys kept bullets, oldest first.
 */
#include "gameplay/hero/gun/bullet_pooling.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "gameplay/hero/gun/hero_bullet.h"

namespace nubo {

namespace {
/// Bullets fly free of the hero: under the object that holds him (the gun's grandparent).
engine::Object* FlightParent(engine::Object& gun) {
  engine::Object* hero = gun.Parent();
  return hero ? hero->Parent() : nullptr;
}
}  // namespace

HeroBullet* BulletPooling::Pooling_Create(const engine::Prefab& bulletTemplate, engine::Vec2 position,
                                          float angle) {
  engine::Object* parent = FlightParent(GetObject());
  HeroBullet* bullet = nullptr;
  // The oldest kept bullet is taken whatever the template, so one pool has to serve one kind of
  // bullet. References to bullets already gone are thrown away on the way.
  while (!trashBullet.empty() && !bullet) {
    bullet = trashBullet.front().Get();
    trashBullet.erase(trashBullet.begin());
  }
  if (bullet) {
    engine::Object& o = bullet->GetObject();
    o.SetParent(parent, false);
    o.SetPosition(position);
    o.SetLocalRotation(angle);
  } else {
    std::string error;
    engine::Object* o = GetEngine().Assets().Prefabs().Instantiate(bulletTemplate, parent, error);
    if (!o) return nullptr;
    o->SetPosition(position);
    o->SetLocalRotation(angle);
    // A prefab without a HeroBullet is of no use here, so the object just built is removed again.
    bullet = o->Find<HeroBullet>();
    if (!bullet) {
      o->Destroy();
      return nullptr;
    }
  }
  bullets.push_back(bullet);
  return bullet;
}

void BulletPooling::Pooling_Destroy(HeroBullet& bullet) {
  std::erase_if(bullets, [&bullet](const engine::Ref<HeroBullet>& b) { return !b || b.Get() == &bullet; });
  // With maxPooling at 5, a sixth ended bullet is destroyed instead of kept.
  if (static_cast<int>(trashBullet.size()) >= maxPooling) {
    bullet.GetObject().Destroy();
    return;
  }
  bullet.GetObject().SetActive(false);
  // Kept bullets wait under the gun; Pooling_Create moves them back to the flight parent.
  bullet.GetObject().SetParent(&GetObject(), false);
  trashBullet.push_back(&bullet);
}

// Live bullets finish their flight but no longer come back, which matters when the pool itself is
// being destroyed.
void BulletPooling::ClearBullet() {
  for (const auto& bullet : bullets)
    if (bullet) bullet->Set_AutoDestroy();
  bullets.clear();
}

void BulletPooling::Update() {
  std::erase_if(trashBullet, [](const engine::Ref<HeroBullet>& b) { return !b; });
  if (trashBullet.empty()) return;
  // The timer runs only while something is kept and holds its value otherwise. At a delay of 10,
  // one bullet goes about every 10 seconds.
  if (timeDelayAutoDestroy > 0) {
    timeDelayAutoDestroy -= GetEngine().GetTime().deltaTime;
    return;
  }
  timeDelayAutoDestroy = delayAutoDestroy;
  trashBullet.front()->GetObject().Destroy();
  trashBullet.erase(trashBullet.begin());
}

std::size_t BulletPooling::LiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(bullets.begin(), bullets.end(), [](const auto& b) { return b; }));
}

std::size_t BulletPooling::KeptCount() const {
  return static_cast<std::size_t>(
      std::count_if(trashBullet.begin(), trashBullet.end(), [](const auto& b) { return b; }));
}

}  // namespace nubo
