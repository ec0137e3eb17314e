#pragma once
// A launch on the hand-made test atlas "art/test": red (1x1 units, pivot bottom centre), blue (half
// transparent, pivot centre), frame (1.5 units, 6 px border, pivot bottom left), green (second page).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/components.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine::testing {

inline std::string RenderFixtures() {
  return (std::filesystem::path(NUBO_ENGINE_TESTS_DIR) / "render" / "fixtures").string();
}

inline std::unique_ptr<Engine> MakeRenderEngine(bool graphics, int width = 1280, int height = 720) {
  EngineConfig cfg;
  cfg.graphics = graphics;
  cfg.audio = false;
  cfg.bakedDir = RenderFixtures();
  cfg.width = width;
  cfg.height = height;
  return std::make_unique<Engine>(cfg, RegisterEngineComponents);
}

}  // namespace engine::testing

namespace engine::testing {

/// Builds an object from prefab text through the real loader; null (with `error`) when it is faulty.
inline Object* FromPrefab(Engine& engine, const std::string& yaml, std::string* error = nullptr) {
  PrefabLoader loader(engine);
  std::string why;
  auto prefab = loader.Parse(yaml, "test.yaml", why);
  Object* made = prefab ? loader.Instantiate(*prefab, nullptr, why) : nullptr;
  if (error) *error = why;
  return made;
}

}  // namespace engine::testing
