#pragma once
/// A page of the tuning panel, and what its pages share: reading typed numbers and the check marks.

#include <optional>
#include <string>

#include "engine/core/object.h"

namespace nubo {

/// One page of the tuning panel. The panel calls `OnShow` whenever it opens and `Init` after the stored
/// data has been cleared; most pages also call `Init` when first started.
class HackFunction : public engine::Component {
 public:
  /// Loads the page's stored values.
  virtual void Init() {}
  /// Shows the page's values on its widgets.
  virtual void OnShow() {}

  /// A check mark is shown exactly while its switch is on.
  static void ShowCheck(engine::Object* mark, bool on) {
    if (mark) mark->SetActive(on);
  }
  /// The screens' click, when the scene has one.
  static void PlayClick();
};

/// A whole number typed into a field (spaces around it allowed); nothing for any other text.
std::optional<int> ParseWhole(const std::string& text);
/// A finite decimal number typed into a field (spaces around it allowed); nothing for any other text.
std::optional<float> ParseDecimal(const std::string& text);

}  // namespace nubo
