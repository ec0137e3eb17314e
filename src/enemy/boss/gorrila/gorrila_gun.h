#pragma once
/// What both of the gorilla's guns share: the owner, the launch speeds and range margin, and a pool
/// of spare projectiles.

#include <string>

#include "enemy/boss/boss_spares.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

class BossControl;

/// A gun of `Bullet`s made from `bulletTemplate`; up to `maxPooling` spent ones are kept for reuse.
template <class Bullet>
class GorrilaGun : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("bossControl", bossControl);
    fields("bulletTemplate", bulletTemplate);
    fields("clipFire", clipFire);
    fields("velocity", velocity);
    fields("velocityAcceleration", velocityAcceleration);
    fields("outCameraSpace", outCameraSpace);
    fields("maxPooling", maxPooling);
  }

  /// A spare or a new projectile, under `parent` at `at` (world), scale 1, active.
  Bullet* Pooling_Create(engine::Vec2 at, engine::Object* parent) {
    Bullet* bullet = trashBullet.Take(GetEngine(), bulletTemplate, parent, at);
    if (!bullet) return nullptr;
    bullet->GetObject().SetLocalRotation(0);
    bullet->Init();
    return bullet;
  }

  void Pooling_Destroy(Bullet& bullet) { trashBullet.Give(bullet, GetObject(), maxPooling); }

  BossControl* Boss() const { return bossControl.Get(); }
  std::size_t Spares() const { return trashBullet.Count(); }

 protected:
  void PlayFire() const {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipFire, 1);
  }

  engine::Ref<BossControl> bossControl;
  std::string bulletTemplate;  // prefab of the projectile
  engine::AudioClip clipFire;
  float velocity = 2;              // units per second at launch
  float velocityAcceleration = 1;  // units per second, each second
  float outCameraSpace = 2;        // units beyond the view's edges a projectile may fly
  int maxPooling = 5;

 private:
  BossSpares<Bullet> trashBullet;
};

}  // namespace nubo
