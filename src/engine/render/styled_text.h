#pragma once
/// What every shown text holds: its string, its style and its last layout.

#include <string>

#include "engine/core/object.h"
#include "engine/render/text.h"

namespace engine {

/// The string and style of a world or canvas text, and the layout made of them, redone only when
/// the text, the style or the box changes; a change of colour alone recolours it.
class StyledText : public TextSource {
 public:
  const std::string& GetText() const { return text; }
  void SetText(const std::string& value) { text = value; }
  const FontRef& Font() const { return style.font; }
  /// Swaps the font at run time (a new language); the next frame draws with it.
  void SetFont(FontRef font) { style.font = std::move(font); }
  float Size() const { return style.size; }
  void SetSize(float size) { style.size = size; }
  Color GetColor() const { return style.color; }
  /// The fill; its alpha fades the outline too.
  void SetColor(Color color) { style.color = color; }
  Color OutlineColor() const { return style.outlineColor; }
  void SetOutlineColor(Color color) { style.outlineColor = color; }
  /// Everything at once: font, size, colours, outline, alignment, wrapping, best fit.
  const TextStyle& Style() const { return style; }
  void SetStyle(TextStyle value) { style = std::move(value); }
  std::string DisplayedText() const override { return text; }
  /// Makes the glyphs this text will draw (Text::Prepare), so that its first drawing waits for none.
  virtual void PrepareGlyphs() = 0;

 protected:
  /// The text laid out in `box` by `layouts`, at `pixelsPerUnit` pixels a unit of the box.
  const TextLayout& Laid(Text& layouts, Vec2 box, float pixelsPerUnit = 1) const;

  std::string text;
  TextStyle style;

 private:
  // The last layout and what it was made from.
  mutable TextLayout layout_;
  mutable std::string laidText_;
  mutable TextStyle laidStyle_;
  mutable Vec2 laidBox_{};
  mutable bool laid_ = false;
};

}  // namespace engine
