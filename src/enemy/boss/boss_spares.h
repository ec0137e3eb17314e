#pragma once
/// The spare projectiles a boss's gun keeps for its next shots.

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace nubo {

/// Spent `Bullet`s kept inactive under their gun, the oldest handed out first; one returned when
/// the gun already holds its maximum is destroyed.
template <class Bullet>
class BossSpares {
 public:
  /// A spare, or a new one made from `prefab` (null, with the error logged, when it makes none), put
  /// under `parent` at `at` (world), scale 1, active.
  Bullet* Take(engine::Engine& engine, const std::string& prefab, engine::Object* parent, engine::Vec2 at) {
    Bullet* bullet = nullptr;
    while (!bullet && !spares.empty()) {
      bullet = spares.front().Get();
      spares.erase(spares.begin());
    }
    if (!bullet) {
      engine::Object* made = engine.Assets().Prefabs().Instantiate(prefab, parent);
      bullet = made ? made->Find<Bullet>() : nullptr;
      if (!bullet) {
        engine.Log().Error("A boss's projectile cannot be made from " + prefab);
        if (made) made->Destroy();
        return nullptr;
      }
    }
    engine::Object& object = bullet->GetObject();
    object.SetParent(parent);
    object.SetActive(true);
    object.SetLocalScale({1, 1});
    object.SetPosition(at);
    return bullet;
  }

  /// Keeps `bullet` under `gun`, inactive, or destroys it when `maxPooling` spares are held.
  void Give(Bullet& bullet, engine::Object& gun, int maxPooling) {
    if (static_cast<int>(spares.size()) >= maxPooling) {
      bullet.GetObject().Destroy();
      return;
    }
    bullet.GetObject().SetActive(false);
    bullet.GetObject().SetParent(&gun);
    spares.emplace_back(&bullet);
  }

  std::size_t Count() const { return spares.size(); }

 private:
  std::vector<engine::Ref<Bullet>> spares;  // oldest first
};

}  // namespace nubo
