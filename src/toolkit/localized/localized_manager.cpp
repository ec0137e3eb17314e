/*
 * Loads the translation table once, answers lookups from it and tells listeners when the language
 * is ready or changes. OnCreate leads to Init, which picks the language, reads the rows and sends
 * the init event followed by the change event. Rows and their lower-cased default-language keys
 * sit in two parallel lists, which the lookup walks together. The static functions go through the
 * singleton and return a plain fallback when there is no manager.
 */
#include "toolkit/localized/localized_manager.h"

#include <exception>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/settings_store.h"
#include "engine/render/text_case.h"
#include "toolkit/csv/csv_deserializer.h"
#include "toolkit/localized/text_pattern.h"

namespace nubo {

std::span<const char* const> EnumNames(AssetFormat) {
  static constexpr const char* kNames[] = {"MicrosoftExcel", "GoogleSheets"};
  return kNames;
}

LocalizedManager* LocalizedManager::Instance() { return engine::Singleton<LocalizedManager>::Get(); }

void LocalizedManager::OnCreate() {
  // A later manager returns here, before it reads the table or becomes persistent.
  if (!engine::Singleton<LocalizedManager>::ClaimFirst(*this)) return;
  GetObject().SetPersistent(true);
  Init();
}

void LocalizedManager::OnDestroy() { engine::Singleton<LocalizedManager>::ReleaseIfSelf(*this); }

// Gives the character between cells, despite the name; ReadTable passes the quotation mark to the
// parser separately.
char LocalizedManager::GetQuote(AssetFormat format) {
  switch (format) {
    case AssetFormat::MicrosoftExcel:
      return ';';
    case AssetFormat::GoogleSheets:
      return ',';
  }
  return ' ';
}

void LocalizedManager::Init() {
  if (isInit) return;
  // Set before the table is read and the events go out, because listeners look up rows during
  // Notify and Language_GetRow finds nothing while this is false.
  isInit = true;
  engine::Engine& e = GetEngine();
  const std::string stored = e.Settings().GetString(KEY_LANGUAGE, e.Device().Language());
  // With nothing stored, the device's language is tried. A name that parses but has no column,
  // such as "Thai", is kept as the current language, and lookups then fall back to the default
  // one.
  if (!ParseLanguage(stored, currentLanguage)) currentLanguage = defaultLanguage;
  ReadTable();
  Notify(true);
  Notify(false);
}

void LocalizedManager::ReadTable() {
  languageRows.clear();
  lowerKeys.clear();
  engine::Log& log = GetEngine().Log();
  try {
    std::string error;
    auto text = GetEngine().Assets().ReadData(languageAsset, error);
    // A missing file takes the same path as a malformed table: both messages are logged and the
    // game goes on with the rows read so far.
    if (!text) throw CsvFormatException(error);
    CsvParser parser(std::move(*text), GetQuote(assetFormat), '"');
    CsvDeserializer<LanguageDataRow> reader(parser, true, true);
    while (auto row = reader.Produce()) {
      DropBrokenPatterns(*row, parser.CurrentRow());
      // The key is taken before the row is moved away, and both lists grow together, so index i
      // means the same row in each.
      lowerKeys.push_back(engine::ToLower(row->GetValue(defaultLanguage)));
      languageRows.push_back(std::move(*row));
    }
  } catch (const std::exception& e) {
    log.Error(e.what());
    log.Error(ERROR_ASSET_FORMAT);
  }
}

void LocalizedManager::DropBrokenPatterns(LanguageDataRow& row, int line) {
  const std::string& key = row.GetValue(defaultLanguage);
  // Comparing the key with itself tests whether its own placeholders are well formed. The loop
  // below therefore never clears the default cell, and `key` stays valid throughout.
  if (!SamePlaceholders(key, key)) return;  // the designer's own text decides what is well formed
  for (const SystemLanguage language : LanguageDataRow::kLanguages) {
    const std::string& cell = row.GetValue(language);
    if (cell.empty() || SamePlaceholders(key, cell)) continue;
    GetEngine().Log().Warningf("{} row {}: the {} text \"{}\" does not keep the placeholders of \"{}\"",
                               languageAsset, line, LanguageName(language), cell, key);
    // Clearing comes after the warning because `cell` refers to the very string being emptied. For
    // the key "YOU GET {0}", a translation without {0} ends here and the default text is shown
    // instead.
    row.Clear(language);
  }
}

void LocalizedManager::Notify(bool init) {
  // A listener may register or unregister others while it runs.
  const std::vector<Listener> now = listeners;
  // A listener added during the pass is not in the copy, but one removed during it still gets this
  // call.
  for (const Listener& l : now) {
    const Callback& call = init ? l.onInit : l.onChangeLanguage;
    if (call) call();
  }
}

// Upper and lower case do not matter: "play" finds the row "PLAY". Of two rows with the same key
// the first wins. The pointer leads into languageRows, so it holds only until the table is read
// again.
const LanguageDataRow* LocalizedManager::Language_GetRow(const std::string& value) const {
  if (!isInit) return nullptr;
  const std::string key = engine::ToLower(value);
  for (std::size_t i = 0; i < lowerKeys.size(); ++i)
    if (lowerKeys[i] == key) return &languageRows[i];
  return nullptr;
}

std::string LocalizedManager::Language_Get(const std::string& value) const {
  const LanguageDataRow* row = Language_GetRow(value);
  if (!row) return value;
  if (const std::string& cell = row->GetValue(currentLanguage); !cell.empty()) return cell;
  if (const std::string& cell = row->GetValue(defaultLanguage); !cell.empty()) return cell;
  return value;
}

void LocalizedManager::SetCurrentLanguage(SystemLanguage language) {
  if (language == currentLanguage) return;
  // The new language must be in place before Notify, since listeners read it back. Before Init
  // there is no event, but the stored name is what Init will pick up.
  currentLanguage = language;
  engine::SettingsStore& store = GetEngine().Settings();
  store.SetString(KEY_LANGUAGE, LanguageName(language));
  store.Flush();
  if (isInit) Notify(false);
}

void LocalizedManager::SetCurrentLanguage(const LocalizedData* entry) {
  if (entry) SetCurrentLanguage(entry->Language());
}

int LocalizedManager::AddListener(Callback onInit, Callback onChangeLanguage) {
  // Ids start at 1 and are not reused, so a holder's initial 0 matches no listener in
  // Event_Unregister.
  const int id = nextListener++;
  listeners.push_back({id, std::move(onInit), std::move(onChangeLanguage)});
  return id;
}

int LocalizedManager::Event_Register(const Callback& onInit, const Callback& onChangeLanguage) {
  const int id = AddListener(onInit, onChangeLanguage);
  if (isInit) {
    // The caller's own callbacks run here, not the stored copies, so a callback that registers
    // another listener and makes the list grow does not disturb them.
    if (onInit) onInit();
    if (onChangeLanguage) onChangeLanguage();
  }
  return id;
}

void LocalizedManager::Event_Unregister(int id) {
  std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

const LocalizedData* LocalizedManager::Entry(SystemLanguage language) const {
  for (const LocalizedData& entry : localizeds)
    if (entry.Language() == language) return &entry;
  return nullptr;
}

const LocalizedData* LocalizedManager::LocalizedData_Get(int index) const {
  return index >= 0 && index < LocalizedData_Count() ? &localizeds[static_cast<std::size_t>(index)] : nullptr;
}

// ---- Class-wide

std::string LocalizedManager::Language(const std::string& value) {
  const LocalizedManager* manager = Instance();
  return manager ? manager->Language_Get(value) : value;
}

std::string LocalizedManager::Format(const std::string& pattern,
                                     std::initializer_list<std::string_view> args) {
  // The pattern is translated before it is filled, so callers pass the text with its placeholders:
  // "YOU GET {0}" can match a row where "YOU GET 50" would not.
  return FormatPattern(Language(pattern), args);
}

const LanguageDataRow* LocalizedManager::LanguageRow(const std::string& value) {
  const LocalizedManager* manager = Instance();
  return manager ? manager->Language_GetRow(value) : nullptr;
}

engine::FontRef LocalizedManager::Localized_GetFont(const engine::FontRef& defaultFont) {
  const LocalizedManager* manager = Instance();
  if (!manager) return defaultFont;
  // A language without a menu entry and an entry without a font both move on to the next choice.
  if (const LocalizedData* entry = manager->LocalizedData_GetCurrent(); entry && !entry->Font().Empty())
    return entry->Font();
  if (const LocalizedData* entry = manager->LocalizedData_GetDefault(); entry && !entry->Font().Empty())
    return entry->Font();
  return defaultFont;
}

int LocalizedManager::Localized_Count() {
  const LocalizedManager* manager = Instance();
  return manager ? manager->LocalizedData_Count() : 0;
}

const LocalizedData* LocalizedManager::Localized_Get(int index) {
  const LocalizedManager* manager = Instance();
  return manager ? manager->LocalizedData_Get(index) : nullptr;
}

const LocalizedData* LocalizedManager::Localized_GetCurrent() {
  const LocalizedManager* manager = Instance();
  return manager ? manager->LocalizedData_GetCurrent() : nullptr;
}

const LocalizedData* LocalizedManager::Localized_GetDefault() {
  const LocalizedManager* manager = Instance();
  return manager ? manager->LocalizedData_GetDefault() : nullptr;
}

}  // namespace nubo
