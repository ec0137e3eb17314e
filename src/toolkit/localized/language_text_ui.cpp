/*
 * Connects the self-translating text to a UiText, which it looks up on first use and keeps;
 * without one, the setters do nothing and the getters return an empty string or font.
 */
#include "toolkit/localized/language_text_ui.h"

namespace nubo {

engine::UiText* LanguageTextUI::ThisText() {
  if (!thisText) thisText = Find<engine::UiText>();
  return thisText.Get();
}

void LanguageTextUI::SetValue(const std::string& value) {
  if (engine::UiText* text = ThisText()) text->SetText(value);
}

std::string LanguageTextUI::Value() {
  engine::UiText* text = ThisText();
  return text ? text->GetText() : std::string();
}

void LanguageTextUI::SetFontText(const engine::FontRef& font) {
  if (engine::UiText* text = ThisText()) text->SetFont(font);
}

engine::FontRef LanguageTextUI::FontText() {
  engine::UiText* text = ThisText();
  return text ? text->Font() : engine::FontRef();
}

}  // namespace nubo
