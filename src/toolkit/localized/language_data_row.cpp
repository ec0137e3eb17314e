/*
 * Maps a language to its position in kLanguages and uses that position to read or empty the
 * matching cell of a row.
 */
#include "toolkit/localized/language_data_row.h"

#include <algorithm>

namespace nubo {

namespace {
// GetValue returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoCell;

// German gives 5; a language outside the table, such as Thai, gives -1.
int Column(SystemLanguage language) {
  const auto& all = LanguageDataRow::kLanguages;
  const auto it = std::find(all.begin(), all.end(), language);
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}
}  // namespace

// The order must match kLanguages, since Column's index goes straight into `cells`; swapping two
// would show one language's text for another.
LanguageDataRow::LanguageDataRow(std::string english, std::string vietnamese, std::string portuguese,
                                 std::string spanish, std::string french, std::string german,
                                 std::string italian, std::string korean, std::string russian,
                                 std::string arabic, std::string indonesian, std::string chineseTraditional,
                                 std::string turkish, std::string japanese)
    : cells{std::move(english), std::move(vietnamese), std::move(portuguese), std::move(spanish),
            std::move(french),  std::move(german),     std::move(italian),    std::move(korean),
            std::move(russian), std::move(arabic),     std::move(indonesian), std::move(chineseTraditional),
            std::move(turkish), std::move(japanese)} {}

const std::string& LanguageDataRow::GetValue(SystemLanguage language) const {
  const int column = Column(language);
  return column < 0 ? kNoCell : cells[static_cast<std::size_t>(column)];
}

void LanguageDataRow::Clear(SystemLanguage language) {
  const int column = Column(language);
  if (column >= 0) cells[static_cast<std::size_t>(column)].clear();
}

}  // namespace nubo
