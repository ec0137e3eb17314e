#pragma once
/// Texts in a canvas: captions, counters, titles.

#include "engine/render/styled_text.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A text laid out in its object's UI rectangle, in canvas pixels. It wraps by default; with best
/// fit it shrinks until it fits. The layout is redone only when the text, style or rectangle changes.
class UiText final : public Graphic, public StyledText {
 public:
  static constexpr float kDefaultSize = 48;  // canvas pixels

  UiText();
  void Describe(Fields& fields) override;
  void EmitGraphic(DrawList& out, const Rect& rect, Color tint) override;
  void PrepareGlyphs() override;

  TextAlign Align() const { return style.align; }
  void SetAlign(TextAlign align) { style.align = align; }
  bool BestFit() const { return style.bestFit; }
  void SetBestFit(bool on) { style.bestFit = on; }

  /// The text laid out in a rectangle of this size (canvas pixels), as the next draw will show it.
  const TextLayout& LayoutIn(Vec2 size);
};

}  // namespace engine
