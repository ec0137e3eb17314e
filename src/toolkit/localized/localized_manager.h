#pragma once
/// The localisation service: the language table, the current language, its font, and change events.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "toolkit/localized/language_data_row.h"
#include "toolkit/localized/system_language.h"

namespace nubo {

/// Which program wrote the table, and so which separator it uses.
enum class AssetFormat { MicrosoftExcel, GoogleSheets };
std::span<const char* const> EnumNames(AssetFormat);

/// One language of the language menu: its name there, its flag and its font.
struct LocalizedData {
  void Describe(engine::Fields& fields) {
    fields("name", name);
    fields("language", language);
    fields("flag", flag);
    fields("font", font);
  }
  /// The menu name, or the language's own name when none is given.
  std::string Name() const { return name.empty() ? LanguageName(language) : name; }
  SystemLanguage Language() const { return language; }
  const engine::SpriteRef& Flag() const { return flag; }
  const engine::FontRef& Font() const { return font; }

  std::string name;
  SystemLanguage language = SystemLanguage::English;
  engine::SpriteRef flag;
  engine::FontRef font;  // empty: the default language's, then the text's own
};

/// Lives for the whole run (the first one wins). Texts are found by their default-language cell.
class LocalizedManager final : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* KEY_LOCALIZED = "LocalizedManager";
  static constexpr const char* KEY_LANGUAGE = "LocalizedManager.Language";
  /// Logged, after the reader's own message, when the table cannot be read.
  static constexpr const char* ERROR_ASSET_FORMAT = "Thiết lập asset format không đúng";

  void Describe(engine::Fields& fields) override {
    fields("languageAsset", languageAsset);
    fields("assetFormat", assetFormat);
    fields("defaultLanguage", defaultLanguage);
    fields("localizeds", localizeds);
  }
  void OnCreate() override;
  void OnDestroy() override;

  // Class-wide: safe to call without a manager.
  static LocalizedManager* Instance();
  /// The text in the current language; `value` itself when it is not in the table (or no manager).
  static std::string Language(const std::string& value);
  /// The translation of a pattern filled with `args`: "YOU GET {0}" with "50".
  static std::string Format(const std::string& pattern, std::initializer_list<std::string_view> args);
  static const LanguageDataRow* LanguageRow(const std::string& value);
  /// The current language's font, else the default language's, else `defaultFont`.
  static engine::FontRef Localized_GetFont(const engine::FontRef& defaultFont);
  static int Localized_Count();
  static const LocalizedData* Localized_Get(int index);
  static const LocalizedData* Localized_GetCurrent();
  static const LocalizedData* Localized_GetDefault();

  bool IsInit() const { return isInit; }
  SystemLanguage DefaultLanguage() const { return defaultLanguage; }
  SystemLanguage CurrentLanguage() const { return currentLanguage; }
  /// Reads the stored language and the table, once; then tells every listener.
  void Init();
  /// Stores a new language and tells the change listeners; the same language again does nothing.
  void SetCurrentLanguage(SystemLanguage language);
  void SetCurrentLanguage(const LocalizedData* entry);

  /// Adds both listeners; an initialised manager calls them at once, `onInit` first. Returns the id
  /// that unregisters them.
  int Event_Register(const Callback& onInit, const Callback& onChangeLanguage);
  void Event_Unregister(int id);
  /// One listener at a time, for code that hears only one of the two events; the id removes it.
  int AddOnInit(Callback onInit) { return AddListener(std::move(onInit), nullptr); }
  int AddOnChangeLanguage(Callback onChangeLanguage) {
    return AddListener(nullptr, std::move(onChangeLanguage));
  }
  void RemoveListener(int id) { Event_Unregister(id); }

  std::string Language_Get(const std::string& value) const;
  const LanguageDataRow* Language_GetRow(const std::string& value) const;
  int LocalizedData_Count() const { return static_cast<int>(localizeds.size()); }
  const LocalizedData* LocalizedData_Get(int index) const;
  const LocalizedData* LocalizedData_GetCurrent() const { return Entry(currentLanguage); }
  const LocalizedData* LocalizedData_GetDefault() const { return Entry(defaultLanguage); }
  /// The separator of a table format.
  static char GetQuote(AssetFormat format);
  /// The rows read, in file order.
  const std::vector<LanguageDataRow>& Rows() const { return languageRows; }

 private:
  /// A registered pair of listeners; either may be empty.
  struct Listener {
    int id;
    Callback onInit, onChangeLanguage;
  };
  int AddListener(Callback onInit, Callback onChangeLanguage);
  const LocalizedData* Entry(SystemLanguage language) const;
  void ReadTable();
  /// Empties translations whose placeholders differ from the default text's, so they fall back to it.
  void DropBrokenPatterns(LanguageDataRow& row, int line);
  void Notify(bool init);

  std::string languageAsset = "languages.csv";
  AssetFormat assetFormat = AssetFormat::GoogleSheets;
  SystemLanguage defaultLanguage = SystemLanguage::English;
  std::vector<LocalizedData> localizeds;

  std::vector<LanguageDataRow> languageRows;
  std::vector<std::string> lowerKeys;  // each row's default cell, lower-cased, for the lookup
  bool isInit = false;
  SystemLanguage currentLanguage = SystemLanguage::English;
  std::vector<Listener> listeners;
  int nextListener = 1;
};

}  // namespace nubo
