#pragma once
/// A self-translating text on a UI text widget.

#include "engine/ui/ui_text.h"
#include "toolkit/localized/language_text.h"

namespace nubo {

/// Translates the UiText of its own object.
class LanguageTextUI final : public LanguageText {
 public:
  void SetValue(const std::string& value) override;
  std::string Value() override;
  void SetFontText(const engine::FontRef& font) override;
  engine::FontRef FontText() override;

  engine::UiText* ThisText();

 private:
  engine::Ref<engine::UiText> thisText;
};

}  // namespace nubo
