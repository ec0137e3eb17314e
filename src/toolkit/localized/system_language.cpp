/*
 * Converts languages to names and back through one table, indexed by the enum's numeric value. The
 * manager stores these names in the settings, so renaming one makes an earlier saved choice
 * unreadable.
 */
#include "toolkit/localized/system_language.h"

namespace nubo {

std::span<const char* const> EnumNames(SystemLanguage) {
  // The order must follow the enum: "English" is at index 10, so ParseLanguage turns it into the
  // value 10.
  static constexpr const char* kNames[] = {
      "Afrikaans",
      "Arabic",
      "Basque",
      "Belarusian",
      "Bulgarian",
      "Catalan",
      "Chinese",
      "Czech",
      "Danish",
      "Dutch",
      "English",
      "Estonian",
      "Faroese",
      "Finnish",
      "French",
      "German",
      "Greek",
      "Hebrew",
      "Hungarian",
      "Icelandic",
      "Indonesian",
      "Italian",
      "Japanese",
      "Korean",
      "Latvian",
      "Lithuanian",
      "Norwegian",
      "Polish",
      "Portuguese",
      "Romanian",
      "Russian",
      "SerboCroatian",
      "Slovak",
      "Slovenian",
      "Spanish",
      "Swedish",
      "Thai",
      "Turkish",
      "Ukrainian",
      "Vietnamese",
      "ChineseSimplified",
      "ChineseTraditional",
      "Unknown",
      "Hindi",
  };
  return kNames;
}

std::string LanguageName(SystemLanguage language) {
  const auto names = EnumNames(language);
  // A negative value becomes a huge index here, so the one comparison below catches both ends.
  const auto index = static_cast<std::size_t>(language);
  return index < names.size() ? names[index] : "Unknown";
}

// The match is exact, so "english" fails; on failure `out` keeps its old value.
bool ParseLanguage(std::string_view name, SystemLanguage& out) {
  const auto names = EnumNames(SystemLanguage{});
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) {
      out = static_cast<SystemLanguage>(i);
      return true;
    }
  return false;
}

}  // namespace nubo
