/*
 * Settles the two data folders one source at a time, each step filling only what is still empty,
 * so an earlier source wins over a later one.
 */
#include "engine/platform/data_folders.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

std::string FromEnvironment(const char* name) {
  // A variable set to nothing counts as unset, so the search goes on.
  const char* value = std::getenv(name);
  return value && *value ? value : "";
}

}  // namespace

DataFolders FindDataFolders(DataFolders given, const std::string& binaryDir) {
  if (given.assets.empty()) given.assets = FromEnvironment("NUBO_ASSETS");
  if (given.baked.empty()) given.baked = FromEnvironment("NUBO_BAKED");
  if (!binaryDir.empty() && (given.assets.empty() || given.baked.empty())) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // From "/opt/bin/" this gives "/opt/share/nubo/assets" once normalized, which is done on the
    // text alone.
    const fs::path assets = fs::path(binaryDir) / kInstalledAssets;
    const fs::path baked = fs::path(binaryDir) / kInstalledBaked;
    // With the error code a failed check reads as false instead of throwing.
    if (fs::is_directory(assets, ec) && fs::is_directory(baked, ec)) {
      if (given.assets.empty()) given.assets = assets.lexically_normal().string();
      if (given.baked.empty()) given.baked = baked.lexically_normal().string();
    }
  }
  if (given.assets.empty()) given.assets = NUBO_DEFAULT_ASSETS;
  if (given.baked.empty()) given.baked = NUBO_DEFAULT_BAKED;
  return given;
}

std::string BinaryDir() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  // Copied before the release, as SDL hands the buffer to the caller to free.
  std::string dir = base;
  SDL_free(base);
  return dir;
}

}  // namespace engine
