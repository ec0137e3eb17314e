#pragma once
/// The pool of the hero's bullets on the gun object.

#include <memory>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/core/object.h"

namespace nubo {

class HeroBullet;

/// Reuses ended bullets, keeps at most `maxPooling` of them and thins them out over time.
class BulletPooling final : public engine::Component {
 public:
  void Describe(engine::Fields& f) override {
    f("maxPooling", maxPooling);
    f("minPooling", minPooling);
    f("delayAutoDestroy", delayAutoDestroy);
  }
  void Start() override { timeDelayAutoDestroy = delayAutoDestroy; }
  void Update() override;
  void OnDestroy() override { ClearBullet(); }

  /// A ready bullet of the template's kind at `position`, turned by `angle` degrees; inactive until its
  /// Init when it was kept. Null when the template cannot be built.
  HeroBullet* Pooling_Create(const engine::Prefab& bulletTemplate, engine::Vec2 position, float angle);
  /// Takes an ended bullet back, or destroys it when the pool is full.
  void Pooling_Destroy(HeroBullet& bullet);
  /// Every live bullet destroys itself when it ends.
  void ClearBullet();

  std::size_t LiveCount() const;
  std::size_t KeptCount() const;

 private:
  int maxPooling = 5;
  int minPooling = 0;           // not used
  float delayAutoDestroy = 10;  // seconds between two destructions of kept bullets
  float timeDelayAutoDestroy = 0;
  std::vector<engine::Ref<HeroBullet>> bullets;      // live
  std::vector<engine::Ref<HeroBullet>> trashBullet;  // kept, oldest first
};

}  // namespace nubo
