/*
 * Writes two guns and two skins as records into a temporary folder, starts a logic engine on that
 * folder and instantiates a prefab text that joins them to the caller's maps and daily levels.
 * Tests then work mostly through the static functions of the data classes, which reach the manager
 * built here. The returned engine must therefore stay in scope for the whole test, even where its
 * variable is hardly used.
 */
#pragma once
/// A data manager built from a small catalogue, on a memory save, as the game's prefab would build it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/daily_challenge_data.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/user_data.h"
#include "engine/assets/assets.h"
#include "engine/platform/settings_store.h"
#include "support/test_engine.h"

namespace data_testing {

/// `maps` is YAML for GameData's maps; guns and skins are written as records.
inline std::unique_ptr<engine::Engine> MakeDataEngine(const std::string& maps,
                                                      const std::string& now = "2026-03-01T12:00:00",
                                                      const std::string& daily = "[d0, d1, d2, d3, d4]") {
  const std::string dir = testing_support::TempFolder("data_fixture");
  std::filesystem::create_directories(dir + "/data/guns");
  std::filesystem::create_directories(dir + "/data/skins");
  // Each stream is a temporary that closes at the end of its statement, so the records are
  // complete on disk before the engine below looks for them. The folders must exist first, since a
  // stream does not create them.
  std::ofstream(dir + "/data/guns/pistol.yaml") << "gunName: Pistol\ngunTemplate: pistol\ndefaultOwn: true\n";
  // Fire is not owned and starts with a single use, while the pistol is owned from the start; the
  // gun tests depend on this difference.
  std::ofstream(dir + "/data/guns/fire.yaml")
      << "gunName: Fire\ngunTemplate: fire\npriceCoin: 900\npriceVideo: 3\ndefaultNumberUsing: 1\n";
  std::ofstream(dir + "/data/skins/nubo.yaml") << "skinName: Nubo\nskinTemplate: nubo\ndefaultOwn: true\n";
  std::ofstream(dir + "/data/skins/fox.yaml") << "skinName: Fox\nskinTemplate: fox\n";
  auto config = testing_support::LogicConfig();
  config.assetDir = dir;
  config.now = now;
  auto engine = std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
  std::string error;
  // `daily` and `maps` are pasted in as they are, each after its key on the same line, so they
  // should be YAML in flow form, such as "[d0, d1]" or "[]".
  auto prefab = engine->Assets().Prefabs().Parse(
      "components:\n"
      "  DataManager: {gameData: ., gameSetting: ., userData: ., dailyGift: .}\n"
      "  GameSetting: {}\n"
      "  UserData: {skins: [data/skins/nubo, data/skins/fox], guns: [data/guns/pistol, data/guns/fire]}\n"
      "  DailyChallengeData: {levels: " +
          daily +
          "}\n"
          "  GameData:\n"
          "    maps: " +
          maps + "\n",
      "data_manager.yaml", error);
  // EXPECT is used because the ASSERT macros return without a value and cannot stand in a function
  // that returns one. A failure is recorded and the engine is still handed back.
  EXPECT_NE(prefab, nullptr) << error;
  if (prefab) {
    EXPECT_NE(engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error), nullptr) << error;
  }
  return engine;
}

/// Two maps of three and two levels, and the hidden last map of one.
inline const char* kThreeMaps =
    "[{folderName: 1_The_Forest, levels: [{templateName: 1_Lv}, {templateName: 2_Lv}, {templateName: 3_Lv}]},"
    " {folderName: 2_The_Desert, levels: [{templateName: 1_Lv}, {templateName: 2_Lv}]},"
    " {folderName: 6_The_Deep, levels: [{templateName: 1_Lv}]}]";

}  // namespace data_testing
