#pragma once
/// A boss's gun: it launches missiles from the skin's fire point and keeps a few spares.

#include <string>

#include "enemy/boss/boss_spares.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace nubo {

class BossControl;
class BossMissile;
class NuboControl;

/// Launches the boss's missiles, aimed or straight ahead, with the flight range made from the
/// arena's edges. Spent missiles come back here: up to `maxPooling` are kept, inactive, the oldest
/// handed out first; the rest are destroyed. A boss whose missiles are made before they fly derives
/// from it.
class BossGun : public engine::Component {
 public:
  /// How far ahead of itself a straight missile aims.
  static constexpr float kStraightReach = 20;

  void Describe(engine::Fields& fields) override {
    fields("bossControl", bossControl);
    fields("bulletTemplate", bulletTemplate);
    fields("clipFire", clipFire);
    fields("velocity", velocity);
    fields("velocityAcceleration", velocityAcceleration);
    fields("bounciness", bounciness);
    fields("outCameraSpace", outCameraSpace);
    fields("maxPooling", maxPooling);
  }

  /// Straight ahead of the boss.
  void OnFire(float camLeft, float camRight);
  /// At `taget`.
  void OnFire(engine::Vec2 taget, float camLeft, float camRight);
  /// Aimed by the shared rule: straight ahead when the hero is dead or behind the boss, else at him.
  void OnFire_Aimed(const NuboControl* nubo, float camLeft, float camRight);
  /// From `position` the way the boss faces, never turned: the missile keeps its own rotation and
  /// flies at a speed signed by the facing.
  void SetFire(engine::Vec2 position, float camLeft, float camRight);
  BossMissile* Pooling_Create(engine::Vec2 firePoint, engine::Object* parent);
  void Pooling_Destroy(BossMissile& bullet);

  BossControl* Boss() const { return bossControl.Get(); }
  float Bounciness() const { return bounciness; }
  std::size_t Spares() const { return trashBullet.Count(); }

 protected:
  void Launch(BossMissile& bullet, engine::Vec2 taget, float camLeft, float camRight);
  /// Where a missile leaving `at` goes by the shared aim rule: at the hero, or straight ahead of the
  /// boss when he is dead, missing or behind it.
  engine::Vec2 Aim(const NuboControl* nubo, engine::Vec2 at) const;

 private:
  engine::Vec2 FirePoint() const;

  engine::Ref<BossControl> bossControl;
  std::string bulletTemplate;  // prefab of the missile
  engine::AudioClip clipFire;
  float velocity = 2;              // units per second at launch
  float velocityAcceleration = 1;  // units per second, each second
  float bounciness = 0;            // upward impulse each bounce of a projectile that rolls
  float outCameraSpace = 2;        // units beyond the arena's edges a missile may fly
  int maxPooling = 5;
  BossSpares<BossMissile> trashBullet;
};

}  // namespace nubo
