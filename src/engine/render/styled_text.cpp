#include "engine/render/styled_text.h"

namespace engine {

namespace {

/// Whether two styles differ in their colours at most, so that they place the same glyphs.
bool SameButColours(TextStyle a, const TextStyle& b) {
  a.color = b.color;
  a.outlineColor = b.outlineColor;
  return a == b;
}

}  // namespace

const TextLayout& StyledText::Laid(Text& layouts, Vec2 box, float pixelsPerUnit) const {
  if (laid_ && laidText_ == text && laidBox_ == box && laidStyle_ == style) return layout_;
  if (laid_ && laidText_ == text && laidBox_ == box && SameButColours(laidStyle_, style)) {
    // A fading or blinking text: its glyphs stay where they are and only take the new colours.
    Recolour(layout_, style);
  } else {
    layout_ = layouts.Layout(text, style, box, pixelsPerUnit);
    laidText_ = text;
    laidBox_ = box;
  }
  laidStyle_ = style;
  laid_ = true;
  return layout_;
}

}  // namespace engine
