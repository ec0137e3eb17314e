// The language table as the localisation service reads it: every row through the table reader, each
// translation checked against its text's placeholders and filled in as the screens fill it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "engine/render/text_case.h"
#include "fuzz_engine.h"
#include "toolkit/csv/csv_deserializer.h"
#include "toolkit/csv/csv_errors.h"
#include "toolkit/localized/language_data_row.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/localized/text_pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The table ships in the format of the sheet program the translators use.
  nubo::CsvParser parser(fuzzing::Text(data, size),
                         nubo::LocalizedManager::GetQuote(nubo::AssetFormat::GoogleSheets), '"');
  try {
    nubo::CsvDeserializer<nubo::LanguageDataRow> reader(parser, true, true);
    while (std::optional<nubo::LanguageDataRow> row = reader.Produce()) {
      const std::string& key = row->GetValue(nubo::SystemLanguage::English);
      engine::ToLower(key);  // the key that texts are found by
      for (const nubo::SystemLanguage language : nubo::LanguageDataRow::kLanguages) {
        const std::string& cell = row->GetValue(language);
        nubo::SamePlaceholders(key, cell);
        nubo::FormatPattern(cell, {"1", "two", "{0}"});
      }
    }
  } catch (const nubo::CsvFormatException&) {
  } catch (const nubo::CsvDeserializeException&) {
  }
  return 0;
}
