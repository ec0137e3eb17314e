// A level file as the game loads and builds it: read with the shipped legend, every mark's prefab and
// every theme found, then its rooms built and taken down again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "fuzz_engine.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLevel = "Level/Fuzz/1_Lv";

/// The shipped assets, seen through links, with one level folder of the fuzzer's own.
std::string AssetDir() {
  const fs::path shipped = NUBO_DEFAULT_ASSETS;
  const fs::path dir = fs::temp_directory_path() / ("nubo-level-fuzz-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Level/Fuzz");
  for (const auto& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "Level") fs::create_symlink(entry.path(), dir / entry.path().filename());
  fs::create_symlink(shipped / "Level/legend.yaml", dir / "Level/legend.yaml");
  return dir.string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = AssetDir();
  std::ofstream(dir + "/" + kLevel + ".yaml", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // A new launch for each file: the game reads a level once and keeps it.
  const std::unique_ptr<engine::Engine> game = fuzzing::MakeQuietEngine(nubo::RegisterAllComponents, dir);
  nubo::PrepareEngine(*game);
  std::string error;
  const auto level = game->Assets().Load(kLevel, error);
  if (!level) return 0;
  if (engine::Object* built = level->Instantiate(nullptr, error)) built->DestroyImmediate();
  return 0;
}
