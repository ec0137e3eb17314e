#pragma once
/// Texts in a canvas: captions, counters, titles.

#include <string>

#include "engine/render/text.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A text laid out in its object's UI rectangle, in canvas pixels. It wraps by default; with best
/// fit it shrinks until it fits. The layout is redone only when the text, style or rectangle changes.
class UiText final : public Graphic, public TextSource {
 public:
  static constexpr float kDefaultSize = 48;  // canvas pixels

  UiText();
  void Describe(Fields& fields) override;
  void EmitGraphic(DrawList& out, const Rect& rect, Color tint) override;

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
  TextAlign Align() const { return style.align; }
  void SetAlign(TextAlign align) { style.align = align; }
  bool BestFit() const { return style.bestFit; }
  void SetBestFit(bool on) { style.bestFit = on; }
  /// Everything at once: font, size, colours, outline, alignment, wrapping, best fit.
  const TextStyle& Style() const { return style; }
  void SetStyle(TextStyle value) { style = std::move(value); }

  /// The text laid out in a rectangle of this size (canvas pixels), as the next draw will show it.
  const TextLayout& LayoutIn(Vec2 size);
  std::string DisplayedText() const override { return text; }

 private:
  std::string text;
  TextStyle style;
  TextLayout layout_;
  std::string laidText_;
  TextStyle laidStyle_;
  Vec2 laidSize_{};
  bool laid_ = false;
};

}  // namespace engine
