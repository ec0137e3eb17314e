#pragma once
/// Texts that translate themselves, with a prefix, a suffix and a casing; and the casing functions.

#include <optional>
#include <span>
#include <string>

#include "engine/core/object.h"
#include "engine/render/text.h"
#include "toolkit/localized/language_data_row.h"

namespace nubo {

/// How a translated text is cased.
enum class TextFormat { None, Lower, Upper, Sentence, Title };
std::span<const char* const> EnumNames(TextFormat);

/// The base of every self-translating text. Its designer text is the key it is found by; it never
/// changes, so switching languages again and again always starts from it.
class LanguageText : public engine::Component {
 public:
  static constexpr const char* FORMAT_VALUE = "{0}{1}{2}";
  /// What separates the words of a title.
  static constexpr char ENTRIES = ' ';

  void Describe(engine::Fields& fields) override {
    fields("prefix", prefix);
    fields("suffix", suffix);
    fields("format", format);
  }
  /// Joins the scene's language controller, which translates it from then on.
  void Start() override;
  void OnDestroy() override;

  const std::string& Prefix() const { return prefix; }
  const std::string& Suffix() const { return suffix; }
  TextFormat Format() const { return format; }

  /// Remembers the designer text and font, and finds its row (once).
  void OnInit();
  /// Shows the row's text in the current language with its font; texts not in the table stay.
  void OnChange_Language();
  /// `value` with the prefix, the suffix and the casing applied.
  std::string GetValue(const std::string& value) const;

  static std::string GetValue_Lower(const std::string& value);
  static std::string GetValue_Upper(const std::string& value);
  /// The first character upper-cased, the rest unchanged.
  static std::string GetValue_Sentence(const std::string& value);
  /// Every word sentence-cased; spacing is kept as it is.
  static std::string GetValue_Title(const std::string& value);

  // The widget's text and font, as each kind of text holds them.
  virtual void SetValue(const std::string& value) = 0;
  virtual std::string Value() = 0;
  virtual void SetFontText(const engine::FontRef& font) = 0;
  virtual engine::FontRef FontText() = 0;

 private:
  std::string prefix, suffix;
  TextFormat format = TextFormat::None;
  std::optional<LanguageDataRow> languageData;  // none: the text is not in the table
  std::string defaultValue;
  engine::FontRef defaultFont;
  bool isInit = false;
};

}  // namespace nubo
