#pragma once
/// What both of the gorilla's guns share: the owner, the launch speeds and range margin, and a pool
/// of spare projectiles.

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

class BossControl;

/// A gun of `Bullet`s made from `bulletTemplate`. Spent ones come back here: up to `maxPooling`
/// are kept, inactive, the oldest handed out first; the rest are destroyed.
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
    Bullet* bullet = nullptr;
    while (!bullet && !trashBullet.empty()) {
      bullet = trashBullet.front().Get();
      trashBullet.erase(trashBullet.begin());
    }
    if (!bullet) {
      engine::Object* made = GetEngine().Assets().Prefabs().Instantiate(bulletTemplate, parent);
      bullet = made ? made->Find<Bullet>() : nullptr;
      if (!bullet) {
        GetEngine().Log().Error("A gorilla's projectile cannot be made from " + bulletTemplate);
        if (made) made->Destroy();
        return nullptr;
      }
    }
    engine::Object& object = bullet->GetObject();
    object.SetParent(parent);
    object.SetActive(true);
    object.SetLocalScale({1, 1});
    object.SetLocalRotation(0);
    object.SetPosition(at);
    bullet->Init();
    return bullet;
  }

  void Pooling_Destroy(Bullet& bullet) {
    if (static_cast<int>(trashBullet.size()) >= maxPooling) {
      bullet.GetObject().Destroy();
      return;
    }
    bullet.GetObject().SetActive(false);
    bullet.GetObject().SetParent(&GetObject());
    trashBullet.emplace_back(&bullet);
  }

  BossControl* Boss() const { return bossControl.Get(); }
  std::size_t Spares() const { return trashBullet.size(); }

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
  std::vector<engine::Ref<Bullet>> trashBullet;
};

/// One step of a projectile's flight along its own x axis: it moves, then speeds up toward
/// `velocityMax` (a negative speed toward -`velocityMax`). Answers the new speed.
float GorrilaFlightStep(engine::Object& object, float velocity, float velocityAcceleration, float velocityMax,
                        float dt);

}  // namespace nubo
