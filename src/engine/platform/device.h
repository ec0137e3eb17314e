#pragma once
/// Device information: version, identifiers, language, region, time zone, screen.
///
/// Also the application's settings (assets/settings.yaml: identifiers, endpoints, keys and links), with
/// the keys of a file given with --settings taking the place of the base file's.

#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine {

class Device : public System {
 public:
  Device(Engine& engine, const EngineConfig& config);
  ~Device() override;

  /// The application's version text, e.g. "0.1.0".
  std::string Version() const;
  /// The application identifier (the settings' applicationId).
  std::string ApplicationId();
  /// A text setting; empty when it is missing or not a single value.
  std::string Setting(const std::string& key);
  /// A table setting (name to text), such as gameUris; empty when missing or not a table.
  std::map<std::string, std::string> SettingTable(const std::string& key);

  /// A random identifier made on the first launch and kept in the settings store.
  std::string UniqueId();

  /// The system language by its English name ("English", "Vietnamese", "ChineseTraditional"...), or
  /// "Unknown".
  std::string Language() const;
  /// The system language's two-letter code ("en"), or empty.
  std::string LanguageCode() const;
  /// The two-letter region code ("US"), or empty when the system names none.
  std::string Region() const;
  /// The time zone's name, e.g. "Europe/Paris"; "UTC" when the system names none.
  std::string TimeZone() const;

  /// The screen (window or offscreen target) in pixels.
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  /// The window calls this when it is resized or rotated.
  void SetScreenSize(int width, int height);

 private:
  struct Settings;
  const Settings& LoadSettings();

  Engine& engine_;
  std::string settingsFile_;
  std::unique_ptr<Settings> settings_;
  int screenWidth_, screenHeight_;
};

}  // namespace engine
