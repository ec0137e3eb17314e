// A level file as the game loads and builds it: read with the shipped legend, every mark's prefab and
// every theme found, then its rooms built and taken down again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "fuzz_engine.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLevel = "Level/Fuzz/1_Lv";

/// The shipped assets, seen through links, with one level folder of the fuzzer's own; the folder
/// goes when the process ends.
struct AssetDir {
  AssetDir() {
    const fs::path shipped = NUBO_DEFAULT_ASSETS;
    fs::remove_all(path);
    fs::create_directories(path / "Level/Fuzz");
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "Level")
        fs::create_symlink(entry.path(), path / entry.path().filename());
    fs::create_symlink(shipped / "Level/legend.yaml", path / "Level/legend.yaml");
  }
  AssetDir(const AssetDir&) = delete;
  AssetDir& operator=(const AssetDir&) = delete;
  ~AssetDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  const fs::path path = fs::temp_directory_path() / ("nubo-level-fuzz-" + std::to_string(getpid()));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const AssetDir assets;
  const std::string dir = assets.path.string();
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
