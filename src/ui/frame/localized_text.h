#pragma once
/// A screen text set from code: already translated and cased, and drawn in the language's font.

#include <string>

#include "engine/ui/ui_text.h"
#include "toolkit/localized/localized_manager.h"

namespace nubo {

inline void SetLocalizedText(engine::UiText* text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  text->SetFont(LocalizedManager::Localized_GetFont(text->Font()));
}

}  // namespace nubo
