#pragma once
/// The winter boss's hands: it picks up items and throws them at the hero, and after every few
/// items a flask of poison.

#include <string>

#include "enemy/boss/boss_spares.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace nubo {

class EvilSantaControl;
class EvilSantaGunBulletItem;
class EvilSantaGunBulletPoison;
class MapControl;

/// Every `delayAttack` seconds, while the boss fights, one attack plays on the skin's attack track:
/// `numberItem` item throws, then a poison throw, and over again. Items are aimed by the shared rule
/// and fly to the arena's edges (or above the room) and back into a pool of at most
/// `itemMaxPooling`; flasks fall under gravity and leave a pool of poison where they land.
class EvilSantaGun final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override { Update_DelayAttack(); }

  /// A new fight: the arena's edges, the room's top, the first attack `delayAttack` from now.
  void Init(MapControl& room, float camLeft, float camRight);
  /// Starts an attack unless one runs.
  void Set_Attack();
  // The skin's events.
  void OnCreate_Item();
  void OnThow_Item();
  void OnThow_Item(engine::Vec2 taget);
  void OnCreate_Poison();
  void OnThow_Poison();
  /// Drops what is held: an item back to the pool, a flask destroyed.
  void SetDestroyBullet();
  EvilSantaGunBulletItem* Pooling_Create(engine::Object& firePoint);
  void Pooling_Destroy(EvilSantaGunBulletItem& bullet);

  EvilSantaControl* BossControl() const { return bossControl.Get(); }
  bool IsActive() const { return isActive; }
  bool IsDelay() const { return timeDelayAttack > 0; }
  int CurrentNumberItem() const { return currentNumberItem; }
  EvilSantaGunBulletItem* CurrentBulletItem() const { return currentBulletItem.Get(); }
  EvilSantaGunBulletPoison* CurrentBulletPoison() const { return currentBulletPoison.Get(); }
  std::size_t Spares() const { return trashBullet.Count(); }

 private:
  void Update_DelayAttack();
  engine::Routine IE_Attack();
  /// The boss fights and the hero plays: a throw may go ahead.
  bool CanThrow() const;
  engine::Object* FirePoint() const;

  engine::Ref<EvilSantaControl> bossControl;
  std::string bulletItemTemplate;    // prefab of the thrown item
  std::string bulletPoisonTemplate;  // prefab of the flask
  float delayAttack = 2;             // seconds from the end of one attack to the next
  float itemVelocity = 0;            // units per second at the throw
  float itemVvelocityAcceleration = 0;
  float itemOutCameraSpace = 2;  // units beyond the arena's edges and the room's top an item may fly
  int itemMaxPooling = 5;
  int numberItem = 2;  // item throws before each flask

  float timeDelayAttack = 0;
  bool isActive = false;
  float camLeft = 0, camRight = 0, mapTop = 0;
  int currentNumberItem = 0;
  engine::Ref<EvilSantaGunBulletItem> currentBulletItem;
  engine::Ref<EvilSantaGunBulletPoison> currentBulletPoison;
  BossSpares<EvilSantaGunBulletItem> trashBullet;
};

}  // namespace nubo
