#pragma once
/// The languages a device can report, by the names the settings store and the device use.

#include <span>
#include <string>
#include <string_view>

namespace nubo {

/// A device language. Stored by name ("Vietnamese"); the language table has columns for fourteen.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
  Hindi,
};
std::span<const char* const> EnumNames(SystemLanguage);

/// The language's name as stored.
std::string LanguageName(SystemLanguage language);
/// False when `name` is no language's name.
bool ParseLanguage(std::string_view name, SystemLanguage& out);

}  // namespace nubo
