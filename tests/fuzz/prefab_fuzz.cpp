// Prefab text as the loader reads it: parsed (with whatever shipped prefabs it extends), built into
// objects with every field checked, and taken down again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<engine::Engine> game = fuzzing::MakeQuietEngine(nubo::RegisterAllComponents);
  engine::PrefabLoader& loader = game->Assets().Prefabs();
  std::string error;
  const auto prefab = loader.Parse(fuzzing::Text(data, size), "prefabs/fuzz.yaml", error);
  if (!prefab) return 0;
  if (engine::Object* built = loader.Instantiate(*prefab, nullptr, error)) built->DestroyImmediate();
  return 0;
}
