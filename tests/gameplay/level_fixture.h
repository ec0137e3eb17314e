#pragma once
/// Levels for tests: an asset folder with the shipped legend and themes, plus the files a test adds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "gameplay/level/level_builder.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/coin_item.h"
#include "support/test_engine.h"

namespace level_testing {

/// A folder holding the shipped Level/legend, data/themes and physics layers, and `files` (path to
/// text) beside them.
inline std::string MakeAssetDir(const std::string& name, const std::map<std::string, std::string>& files) {
  namespace fs = std::filesystem;
  const std::string shipped = NUBO_DEFAULT_ASSETS;
  const std::string dir = ::testing::TempDir() + "/level_fixture_" + name;
  fs::remove_all(dir);
  fs::create_directories(dir + "/Level");
  fs::copy(shipped + "/Level/legend.yaml", dir + "/Level/legend.yaml");
  fs::copy(shipped + "/data", dir + "/data", fs::copy_options::recursive);
  fs::copy(shipped + "/physics.yaml", dir + "/physics.yaml");
  for (const auto& [path, text] : files) {
    fs::create_directories(fs::path(dir + "/" + path).parent_path());
    std::ofstream(dir + "/" + path) << text;
  }
  return dir;
}

/// A coin that counts for its room, as the game's coins do.
inline const char* kCoinPrefab = "components:\n  CoinItem: {}\n";

/// A logic engine on `dir`.
inline std::unique_ptr<engine::Engine> MakeLevelEngine(const std::string& dir) {
  auto config = testing_support::LogicConfig();
  config.assetDir = dir;
  auto engine = std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
  nubo::PrepareEngine(*engine);
  return engine;
}

/// Loads and builds a level; fails the test with the loader's words when it cannot.
inline nubo::LevelControl* BuildLevel(engine::Engine& engine, const std::string& path) {
  std::string error;
  auto resource = engine.Assets().Load(path, error);
  EXPECT_NE(resource, nullptr) << error;
  if (!resource) return nullptr;
  engine::Object* level = resource->Instantiate(nullptr, error);
  EXPECT_NE(level, nullptr) << error;
  return level ? level->Find<nubo::LevelControl>() : nullptr;
}

}  // namespace level_testing
