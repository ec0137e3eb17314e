#pragma once
/// The pool of box bursts.

#include <string>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "gameplay/objects/spare_pool.h"

namespace engine {
class ParticleSystem;
}

namespace nubo {

/// Plays the particle burst of a broken box, from a pool of bursts. A scene singleton: the first wins.
class BoxEffectManager final : public engine::Component {
 public:
  static BoxEffectManager* Instance();

  void Describe(engine::Fields& fields) override {
    fields("effectTemplate", effectTemplate);
    fields("maxPooling", maxPooling);
    fields("timePooling", timePooling);
  }
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  /// One burst at `position` drawn with `material`; nothing without a manager.
  static void OnCreate_DestroyEffect(engine::Vec2 position, const engine::SpriteRef& material);

  int SpareCount() const { return trash.Count(); }

 private:
  engine::Routine PlayEffect(engine::Vec2 position, engine::SpriteRef material);
  engine::ParticleSystem* Take();

  std::string effectTemplate = "prefabs/box/box_burst";
  int maxPooling = 15;
  float timePooling = 30;  // seconds between two trims
  SparePool<engine::ParticleSystem> trash;
};

}  // namespace nubo
