/*
 * Checks what Device reports: settings, an id kept for each save, and language, region and time
 * zone. Each test starts from LogicConfig, changes the asset folder, settings file or save folder
 * where it needs to, and reads the outcome through Device. The locale test instead changes the
 * process environment, which the whole test program shares, under a guard that puts it back.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/temp_dir.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(Device, ShippedSettingsNameEveryKeyAndSendNothing) {
  Engine engine(testing_support::LogicConfig());
  Device& device = engine.Device();
  const YAML::Node file = YAML::LoadFile(std::string(NUBO_DEFAULT_ASSETS) + "/settings.yaml");
  for (const char* key :
       {"applicationId", "remoteConfigUrl", "moreGamesUrl", "accessKey", "environment", "advertKey",
        "advertUnit", "storeLink", "developerLink", "groupId", "groupAppLink", "groupLink"}) {
    // Setting also gives an empty text for a key that holds a table, so the file itself is looked
    // at. In yaml-cpp a missing key, or one with nothing after its colon, is not a scalar and
    // fails here.
    EXPECT_TRUE(file[key].IsScalar()) << key;
    EXPECT_EQ(device.Setting(key), "") << key;
  }
  EXPECT_TRUE(file["gameUris"].IsMap());
  EXPECT_TRUE(device.SettingTable("gameUris").empty());
  EXPECT_EQ(engine.Log().ErrorCount(), 0u);
  EXPECT_EQ(device.Version(), NUBO_VERSION);
}

TEST(Device, SettingsFileOverridesOnlyTheKeysItNames) {
  TempDir dir;
  std::filesystem::create_directories(dir / "assets");
  // Between them the two files cover a key only in the base, keys in both and one only in the
  // override.
  WriteFile(dir / "assets/settings.yaml",
            "applicationId: com.example.nubo\n"
            "accessKey: base-key\n"
            "gameUris: {com.example.nubo: 'https://log.example:8443/?apikey=a', other: b}\n");
  WriteFile(dir / "override.yaml",
            "accessKey: local-key\n"
            "gameUris: {com.example.nubo: 'http://127.0.0.1:9/'}\n"
            "remoteConfigUrl: http://127.0.0.1:9\n");
  EngineConfig config = testing_support::LogicConfig();
  config.assetDir = dir / "assets";
  config.settingsFile = dir / "override.yaml";
  Engine engine(config);
  Device& device = engine.Device();
  EXPECT_EQ(device.ApplicationId(), "com.example.nubo");
  EXPECT_EQ(device.Setting("accessKey"), "local-key");
  EXPECT_EQ(device.Setting("remoteConfigUrl"), "http://127.0.0.1:9");
  // A table is replaced whole: its other entries belong to the file that is overridden.
  const std::map<std::string, std::string> uris = {{"com.example.nubo", "http://127.0.0.1:9/"}};
  EXPECT_EQ(device.SettingTable("gameUris"), uris);
  EXPECT_EQ(device.Setting("gameUris"), "");  // a table is not a text
  EXPECT_EQ(engine.Log().ErrorCount(), 0u);
}

TEST(Device, MissingOrBrokenSettingsFileIsAnError) {
  TempDir dir;
  WriteFile(dir / "broken.yaml", "accessKey: [unclosed\n");
  for (const std::string& file : {dir / "missing.yaml", dir / "broken.yaml"}) {
    EngineConfig config = testing_support::LogicConfig();
    config.settingsFile = file;
    // A fresh engine for each file keeps the counts apart: either fault logs exactly one error and
    // the engine still starts.
    Engine engine(config);
    EXPECT_EQ(engine.Device().Setting("accessKey"), "");
    EXPECT_EQ(engine.Log().ErrorCount(), 1u) << file;
  }
}

TEST(Device, UniqueIdIsMadeOnceForEachSave) {
  TempDir first, second;
  // Each call builds and destroys an engine, so a second call on the same folder stands for a
  // later start.
  auto idIn = [](const std::string& save) {
    EngineConfig config = testing_support::LogicConfig();
    config.saveDir = save;
    Engine engine(config);
    return engine.Device().UniqueId();
  };
  const std::string id = idIn(first.Path());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(idIn(first.Path()), id);
  // The same seed on another save is another player.
  EXPECT_NE(idIn(second.Path()), id);
}

// Sets the locale variables for one test and puts them back.
class LocaleEnvironment {
 public:
  // Copies the values, since the pointer from getenv may not outlast a later setenv, and leaves
  // out variables that are not set.
  LocaleEnvironment() {
    for (const char* name : kNames)
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
  }
  // Clears everything first: a variable that was not set before has no saved entry and would
  // otherwise keep the test's value.
  ~LocaleEnvironment() {
    for (const char* name : kNames) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  // Clears the others too, since LC_ALL and LC_MESSAGES take precedence over LANG and a value from
  // the surrounding shell could decide the result.
  void Set(const char* lang, const char* tz) {
    for (const char* name : kNames) unsetenv(name);
    setenv("LANG", lang, 1);
    setenv("TZ", tz, 1);
  }

 private:
  static constexpr const char* kNames[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE", "TZ"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(Device, LanguageRegionAndTimeZoneFromTheSystem) {
  struct Case {
    const char* lang;
    const char* tz;
    const char* language;
    const char* code;
    const char* region;
    const char* zone;
  };
  // The encoding after the dot, the modifier after the @ and the leading colon of TZ are dropped.
  // Chinese is split by region, and a language reported as Unknown still gives its code.
  const Case cases[] = {
      {"vi_VN.UTF-8", "Asia/Ho_Chi_Minh", "Vietnamese", "vi", "VN", "Asia/Ho_Chi_Minh"},
      {"pt_BR.UTF-8", ":America/Sao_Paulo", "Portuguese", "pt", "BR", "America/Sao_Paulo"},
      {"zh_TW.UTF-8", "Asia/Taipei", "ChineseTraditional", "zh", "TW", "Asia/Taipei"},
      {"zh_CN.UTF-8", "Asia/Shanghai", "ChineseSimplified", "zh", "CN", "Asia/Shanghai"},
      {"sr_RS@latin", "Europe/Belgrade", "Unknown", "sr", "RS", "Europe/Belgrade"},
      {"de", "Europe/Berlin", "German", "de", "", "Europe/Berlin"},
      {"C.UTF-8", "UTC", "English", "en", "", "UTC"},
  };
  LocaleEnvironment environment;
  Engine engine(testing_support::LogicConfig());
  const Device& device = engine.Device();
  // The engine is built before the first Set, so Device has to follow the variables as they
  // change; values kept from its start would fail here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    environment.Set(c.lang, c.tz);
    EXPECT_EQ(device.Language(), c.language);
    EXPECT_EQ(device.LanguageCode(), c.code);
    EXPECT_EQ(device.Region(), c.region);
    EXPECT_EQ(device.TimeZone(), c.zone);
  }
}

}  // namespace
}  // namespace engine
