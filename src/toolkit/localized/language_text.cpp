/*
 * Translates a widget's text by way of the table row found for its designer text. Start joins the
 * LanguageControl, which calls OnInit to capture the text, font and row, and then
 * OnChange_Language after each switch. GetValue adds the prefix, suffix and casing before the
 * result reaches the widget.
 */
#include "toolkit/localized/language_text.h"

#include "engine/render/text_case.h"
#include "toolkit/localized/language_control.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/localized/text_pattern.h"

namespace nubo {

std::span<const char* const> EnumNames(TextFormat) {
  static constexpr const char* kNames[] = {"None", "Lower", "Upper", "Sentence", "Title"};
  return kNames;
}

void LanguageText::Start() {
  if (LanguageControl* control = LanguageControl::Instance()) control->Text_Add(this);
}

void LanguageText::OnDestroy() {
  if (LanguageControl* control = LanguageControl::Instance()) control->Text_Remove(this);
}

void LanguageText::OnInit() {
  // A second pass would take the translated text on the widget for the key, so the capture happens
  // once.
  if (isInit) return;
  isInit = true;
  defaultValue = Value();
  defaultFont = FontText();
  if (const LanguageDataRow* row = LocalizedManager::LanguageRow(defaultValue)) languageData = *row;
}

void LanguageText::OnChange_Language() {
  if (!languageData) return;
  LocalizedManager* manager = LocalizedManager::Instance();
  if (!manager) return;
  SetFontText(LocalizedManager::Localized_GetFont(defaultFont));
  std::string text = languageData->GetValue(manager->CurrentLanguage());
  // An empty cell falls back to the default language, then to the designer text.
  if (text.empty()) text = languageData->GetValue(manager->DefaultLanguage());
  if (text.empty()) text = defaultValue;
  SetValue(GetValue(text));
}

std::string LanguageText::GetValue(const std::string& value) const {
  std::string text = value;
  // Casing comes after the joining, so it covers the prefix too: prefix "+", value "gold" and
  // Sentence give "+gold", because the first character is the plus sign.
  if (!prefix.empty() || !suffix.empty()) text = FormatPattern(FORMAT_VALUE, {prefix, value, suffix});
  switch (format) {
    case TextFormat::Lower:
      return GetValue_Lower(text);
    case TextFormat::Upper:
      return GetValue_Upper(text);
    case TextFormat::Sentence:
      return GetValue_Sentence(text);
    case TextFormat::Title:
      return GetValue_Title(text);
    case TextFormat::None:
      break;
  }
  return text;
}

std::string LanguageText::GetValue_Lower(const std::string& value) { return engine::ToLower(value); }

std::string LanguageText::GetValue_Upper(const std::string& value) { return engine::ToUpper(value); }

std::string LanguageText::GetValue_Sentence(const std::string& value) { return engine::UpperFirst(value); }

std::string LanguageText::GetValue_Title(const std::string& value) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = value.find(ENTRIES, start);
    // For the last word `space` is npos, and substr cuts the overlong count at the end. Two spaces
    // in a row give an empty piece between them, so "big  win" becomes "Big  Win".
    out += GetValue_Sentence(value.substr(start, space - start));
    if (space == std::string::npos) break;
    out += ENTRIES;
    start = space + 1;
  }
  return out;
}

}  // namespace nubo
