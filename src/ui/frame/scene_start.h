#pragma once
/// Opens the game-play scene as soon as its own scene starts: a home without screens of its own.

#include "engine/core/object.h"
#include "ui/frame/load_scene.h"

namespace nubo {

/// Asks its scene switch for play when first started.
class SceneStart final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("loadScene", loadScene); }
  void Start() override {
    if (loadScene) loadScene->Load_GamePlay();
  }

 private:
  engine::Ref<LoadScene> loadScene;
};

}  // namespace nubo
