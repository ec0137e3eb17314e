/*
 * Answers questions about the device and the application's settings. The settings are loaded once,
 * on the first lookup: the base asset is parsed, then the keys of an optional file are laid over
 * it, and later lookups use the merged table. Language, region and time zone are not cached but
 * worked out from the environment and the system at each call. The player's identifier is drawn
 * once and kept in the settings store, and the screen size is just the last one reported.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"

namespace engine {

namespace {

constexpr const char* kSettingsAsset = "settings.yaml";
// The stored identifier is found by this key alone; under another key UniqueId would find nothing
// and draw a new identity.
constexpr const char* kUniqueIdKey = "Device.UniqueId";
constexpr int kUniqueIdBytes = 16;
constexpr const char* kNoTimeZone = "UTC";
constexpr const char* kUnknownLanguage = "Unknown";
constexpr const char* kPlainLanguage = "en";

// Two-letter codes and the names the game's language tables use.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
    {"he", "Hebrew"},     {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sh", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},   {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"hi", "Hindi"},
};
// Chinese is named by its script, which the region implies when the locale does not say.
constexpr std::string_view kTraditionalRegions[] = {"TW", "HK", "MO"};

struct Locale {
  std::string language;  // lower case, e.g. "en"
  std::string region;    // upper case, e.g. "US"
  std::string script;    // e.g. "Hant", when the system says
};

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// "vi_VN.UTF-8", "zh_TW", "sr_RS@latin", "en-US", "zh-Hant-HK": language, then script or region.
Locale ParsePosixLocale(std::string_view text) {
  Locale locale;
  // The encoding and modifier go first, or the hyphen in "UTF-8" would be taken for a separator.
  text = text.substr(0, text.find_first_of(".@"));
  auto sep = text.find_first_of("_-");
  locale.language = Lower(std::string(text.substr(0, sep)));
  while (sep != std::string_view::npos) {
    text.remove_prefix(sep + 1);
    sep = text.find_first_of("_-");
    const std::string part(text.substr(0, sep));
    constexpr std::size_t kScriptLength = 4;
    // A part of four characters is a script and any other is a region: "zh-Hant-HK" gives language
    // "zh", script "Hant" and region "HK". The region is put in upper case to match the
    // comparisons in Language.
    if (part.size() == kScriptLength)
      locale.script = part;
    else if (!part.empty())
      locale.region = Upper(part);
  }
  return locale;
}

Locale SystemLocale() {
  // The usual order of the environment: LC_ALL, then LC_MESSAGES, then LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is not empty decides. With LC_ALL set to "C" the answer is English,
    // whatever LANG says.
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string_view text(value);
    // The plain C locale names no language: such systems are read in English.
    if (text == "C" || text == "POSIX" || text.starts_with("C.")) return {kPlainLanguage, "", ""};
    return ParsePosixLocale(text);
  }
  // Elsewhere (phones, other desktops) the system's own list answers.
  Locale locale;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    // Only the first entry, the most preferred one, is used. Its texts are copied into strings
    // before the list is freed.
    if (list[0].language) {
      locale = ParsePosixLocale(list[0].language);
      if (list[0].country) locale.region = Upper(list[0].country);
    }
    SDL_free(list);
  }
  return locale;
}

std::string ReadWholeFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // Tells a file that cannot be opened from one that is empty, since both return an empty text.
  ok = static_cast<bool>(in);
  std::ostringstream out;
  if (ok) out << in.rdbuf();
  return out.str();
}

}  // namespace

struct Device::Settings {
  YAML::Node root = YAML::Node(YAML::NodeType::Map);
};

Device::Device(Engine& engine, const EngineConfig& config)
    : engine_(engine),
      settingsFile_(config.settingsFile),
      screenWidth_(config.width),
      screenHeight_(config.height) {}

// Defined here because the unique_ptr needs the full Settings type to destroy it, and the header
// only declares that type.
Device::~Device() = default;

std::string Device::Version() const { return NUBO_VERSION; }

// ---- Settings

const Device::Settings& Device::LoadSettings() {
  // Read on first use: the asset store is made after this.
  if (settings_) return *settings_;
  // Set before anything is read, so a failed load is not tried again and its errors are logged
  // once.
  settings_ = std::make_unique<Settings>();
  auto parse = [this](const std::string& text, const std::string& name) -> YAML::Node {
    try {
      YAML::Node node = YAML::Load(text);
      if (node.IsMap()) return node;
      // An empty document parses as null and passes silently as a table without keys; a list or a
      // single value is logged. Either way the caller gets an empty table.
      if (!node.IsNull()) engine_.Log().Errorf("the settings {} are not a table of keys", name);
    } catch (const YAML::Exception& e) {
      engine_.Log().Errorf("the settings {} cannot be read: {}", name, e.what());
    }
    return YAML::Node(YAML::NodeType::Map);
  };
  std::string error;
  // The base goes in first so that the file's keys can replace its own. If the base is missing,
  // the file's keys are still applied.
  if (auto text = engine_.Assets().ReadData(kSettingsAsset, error)) {
    settings_->root = parse(*text, kSettingsAsset);
  } else {
    engine_.Log().Errorf("the settings are missing: {}", error);
  }
  if (!settingsFile_.empty()) {
    bool ok = false;
    engine_.Assets().CountFileOpen();
    const std::string text = ReadWholeFile(settingsFile_, ok);
    if (!ok) {
      engine_.Log().Errorf("cannot read the settings file {}", settingsFile_);
    } else {
      // The file names only the keys it changes; a key's whole value is replaced, tables too.
      for (const auto& entry : parse(text, settingsFile_))
        settings_->root[entry.first.as<std::string>()] = entry.second;
    }
  }
  return *settings_;
}

std::string Device::Setting(const std::string& key) {
  const YAML::Node node = LoadSettings().root[key];
  // A key that holds a table or a list gives an empty text; SettingTable reads tables.
  return node.IsScalar() ? node.as<std::string>() : std::string();
}

std::map<std::string, std::string> Device::SettingTable(const std::string& key) {
  std::map<std::string, std::string> table;
  const YAML::Node node = LoadSettings().root[key];
  if (!node.IsMap()) return table;
  // Entries holding a nested table or list are skipped and the rest are kept, so one odd entry
  // does not empty the table.
  for (const auto& entry : node)
    if (entry.first.IsScalar() && entry.second.IsScalar())
      table[entry.first.as<std::string>()] = entry.second.as<std::string>();
  return table;
}

std::string Device::ApplicationId() { return Setting("applicationId"); }

// ---- Identity

std::string Device::UniqueId() {
  SettingsStore& store = engine_.Settings();
  std::string id = store.GetString(kUniqueIdKey);
  if (!id.empty()) return id;
  // From the system's entropy, not the game's seeded generators: two players on the default seed must
  // not share an identity, and drawing it must not change play.
  std::random_device entropy;
  std::uniform_int_distribution<int> byte(0, 255);
  // Each byte becomes two hex digits, with a leading zero where needed (10 is "0a"), so the text
  // has 32 characters whatever is drawn.
  for (int i = 0; i < kUniqueIdBytes; ++i) id += fmt::format("{:02x}", byte(entropy));
  // Stored and flushed before it is returned, so that an identifier already handed out is the one
  // found later.
  store.SetString(kUniqueIdKey, id);
  store.Flush();
  return id;
}

// ---- Locale

std::string Device::LanguageCode() const { return SystemLocale().language; }

std::string Device::Language() const {
  const Locale locale = SystemLocale();
  // The kLanguages table has no entry for "zh", so it is settled here: "zh_TW" and a bare
  // "zh-Hant" are traditional, while "zh" and "zh_CN" are simplified.
  if (locale.language == "zh") {
    const bool traditional =
        locale.script == "Hant" || std::find(std::begin(kTraditionalRegions), std::end(kTraditionalRegions),
                                             locale.region) != std::end(kTraditionalRegions);
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  // Norwegian has two codes with one name. A code outside the table, such as a three-letter one,
  // falls through to "Unknown".
  for (const auto& [code, name] : kLanguages)
    if (code == locale.language) return std::string(name);
  return kUnknownLanguage;
}

std::string Device::Region() const { return SystemLocale().region; }

std::string Device::TimeZone() const {
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string_view name(tz);
    // POSIX allows a colon in front of the name. A value that starts with a slash is a file path
    // rather than a zone name, so the search moves on.
    if (name.starts_with(':')) name.remove_prefix(1);
    if (!name.empty() && !name.starts_with('/')) return std::string(name);
  }
  bool ok = false;
  engine_.Assets().CountFileOpen();
  std::string name = ReadWholeFile("/etc/timezone", ok);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  if (ok && !name.empty()) return name;
  // Otherwise /etc/localtime links into the zone database: ".../zoneinfo/Europe/Paris".
  std::error_code error;
  // When the path is no link, the error code is set instead of an exception thrown, and the result
  // falls back to "UTC".
  const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
  constexpr std::string_view kZoneDir = "zoneinfo/";
  if (const auto at = target.find(kZoneDir); !error && at != std::string::npos)
    return target.substr(at + kZoneDir.size());
  return kNoTimeZone;
}

// ---- Screen

void Device::SetScreenSize(int width, int height) {
  // Only records the size for the getters, replacing the configured one; nothing is resized here.
  screenWidth_ = width;
  screenHeight_ = height;
}

}  // namespace engine
