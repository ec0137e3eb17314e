#pragma once
/// One row of the language table: the same text in the fourteen languages of the game.

#include <array>
#include <string>

#include "toolkit/csv/csv_deserializer.h"
#include "toolkit/localized/system_language.h"

namespace nubo {

/// A text in every language the table covers, in the table's column order.
struct LanguageDataRow {
  using Csv = CsvConstructor<std::string, std::string, std::string, std::string, std::string, std::string,
                             std::string, std::string, std::string, std::string, std::string, std::string,
                             std::string, std::string>;
  static constexpr std::array<const char*, 14> kCsvNames = {
      "english", "vietnamese", "portuguese", "spanish", "french",     "german",
      "italian", "korean",     "russian",    "arabic",  "indonesian", "chineseTraditional",
      "turkish", "japanese"};
  static constexpr const char* kCsvTypeName = "nubo::LanguageDataRow";
  /// The fourteen languages, in column order.
  static constexpr std::array<SystemLanguage, 14> kLanguages = {
      SystemLanguage::English, SystemLanguage::Vietnamese, SystemLanguage::Portuguese,
      SystemLanguage::Spanish, SystemLanguage::French,     SystemLanguage::German,
      SystemLanguage::Italian, SystemLanguage::Korean,     SystemLanguage::Russian,
      SystemLanguage::Arabic,  SystemLanguage::Indonesian, SystemLanguage::ChineseTraditional,
      SystemLanguage::Turkish, SystemLanguage::Japanese};

  /// The constructor the table reader calls, with the cells in column order.
  LanguageDataRow(std::string english, std::string vietnamese, std::string portuguese, std::string spanish,
                  std::string french, std::string german, std::string italian, std::string korean,
                  std::string russian, std::string arabic, std::string indonesian,
                  std::string chineseTraditional, std::string turkish, std::string japanese);

  /// The cell of that language; empty for a language outside the fourteen.
  const std::string& GetValue(SystemLanguage language) const;
  /// Empties the cell of one of the fourteen (a translation that cannot be used).
  void Clear(SystemLanguage language);

  std::array<std::string, 14> cells;
};

}  // namespace nubo
