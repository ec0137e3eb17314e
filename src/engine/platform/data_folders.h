#pragma once
/// Where the game's data (yaml, csv, rig art) and baked files (atlases, sounds) are read from.
///
/// In order: the folders the caller names, then NUBO_ASSETS and NUBO_BAKED, then an installed copy
/// beside the running binary (<prefix>/bin/nubo reads <prefix>/share/nubo/assets and .../baked), and
/// last the source and build folders that the binary was built from.

#include <string>

namespace engine {

/// A data folder and a baked folder.
struct DataFolders {
  std::string assets;
  std::string baked;
};

/// The installed folders relative to the binary's own folder.
inline constexpr const char* kInstalledAssets = "../share/nubo/assets";
inline constexpr const char* kInstalledBaked = "../share/nubo/baked";

/// Fills whichever of `given` is empty, looking beside `binaryDir` for an installed copy (both folders
/// must be there, or neither is taken).
DataFolders FindDataFolders(DataFolders given, const std::string& binaryDir);

/// The folder of the running binary, with a trailing slash; empty when the system cannot say.
std::string BinaryDir();

}  // namespace engine
